# Installs the game under a prefix with a space in it, and runs it for a moment from another folder with nothing in its
# environment to lead it back to the build. Its desktop entry must name it by its absolute path.
# cmake -D build=BUILD_FOLDER -P InstallTest.cmake
set(root "${build}/install test")
set(prefix "${root}/prefix")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}/elsewhere")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${prefix} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# The game alone, whatever else has been built.
file(GLOB programs RELATIVE "${prefix}/bin" "${prefix}/bin/*")
if(NOT programs STREQUAL "tumka")
  message(FATAL_ERROR "The programs installed are ${programs}")
endif()

file(STRINGS "${prefix}/share/applications/tumka.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=\"${prefix}/bin/tumka\"")
  message(FATAL_ERROR "The desktop entry has '${exec}'")
endif()

# Launchers and software centres take what these two accept.
execute_process(COMMAND desktop-file-validate "${prefix}/share/applications/tumka.desktop" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND appstreamcli validate --no-net "${prefix}/share/metainfo/com.tolbo.tumka.metainfo.xml"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# Still running when it is stopped: it found its content and opened a window.
execute_process(
  COMMAND env -i "HOME=${root}/elsewhere" SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=none
          timeout 3 ${prefix}/bin/tumka
  WORKING_DIRECTORY "${root}/elsewhere" RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
if(NOT status EQUAL 124)
  message(FATAL_ERROR "The installed game ended with ${status}:\n${printed}")
endif()
file(REMOVE_RECURSE "${root}")
