# Makes a target of every source beneath the given folders. It is an object library because components and start-up
# hooks register themselves: nothing names them, so a linker would drop them from an archive.
function(add_layer name)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${name} OBJECT ${sources})
endfunction()

# Links the libraries that pkg-config knows by these names.
function(link_packages target visibility)
  foreach(package IN LISTS ARGN)
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    target_link_libraries(${target} ${visibility} PkgConfig::${package})
  endforeach()
endfunction()
