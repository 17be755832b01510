# Read by cpack as it starts making a package.

# A package stores the names of its files in UTF-8, which cannot be made of a name beyond ASCII in the C locale (one
# sound has such a name): every Debian system has this locale.
set(ENV{LC_ALL} C.UTF-8)

# The program is the only file in the package that links to libraries. Asked alone, it tells them at once; cpack's own
# search would start a process for each of the thousands of pictures and sounds.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(folder "${CPACK_PACKAGE_DIRECTORY}/libraries")
  file(WRITE "${folder}/debian/control" "")
  execute_process(COMMAND dpkg-shlibdeps -O -e "${CPACK_DEBIAN_PROGRAM}" WORKING_DIRECTORY "${folder}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE libraries ERROR_VARIABLE trouble)
  file(REMOVE_RECURSE "${folder}")
  if(NOT status EQUAL 0 OR NOT libraries MATCHES "^shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps could not tell what ${CPACK_DEBIAN_PROGRAM} links to:\n${trouble}")
  endif()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
endif()
