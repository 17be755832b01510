# Makes the Debian package as a bare system would, with no locale, and looks into it: the game alone, stripped, with its
# notices and what it reads as it plays, and nothing that only builds it.
# cmake -D build=BUILD_FOLDER -P PackageTest.cmake
set(folder "${build}/package test")
file(REMOVE_RECURSE "${folder}")
execute_process(COMMAND env -i "PATH=$ENV{PATH}" "HOME=${folder}" cpack -G DEB -B "${folder}" WORKING_DIRECTORY ${build}
                RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
file(GLOB package "${folder}/*.deb")
if(NOT status EQUAL 0 OR NOT package)
  message(FATAL_ERROR "cpack failed:\n${printed}")
endif()

# Named as they are, not in the C locale's escapes.
execute_process(COMMAND env LC_ALL=C.UTF-8 dpkg-deb --contents ${package} OUTPUT_VARIABLE listing
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\\./usr/bin/[^\n]+" programs "${listing}")
string(REGEX MATCHALL "[^\n]*(README|/content/lines|/content/score|/content/[^\n]*\\.svg)[^\n]*" unread "${listing}")
if(NOT programs STREQUAL "./usr/bin/tumka" OR unread)
  message(FATAL_ERROR "The package holds more than the game and what it reads: ${programs} ${unread}")
endif()
foreach(
  wanted
  usr/share/doc/tumka/copyright
  usr/share/applications/tumka.desktop
  usr/share/icons/hicolor/scalable/apps/tumka.svg
  usr/share/metainfo/com.tolbo.tumka.metainfo.xml
  usr/share/tumka/baked/content/ui/
  usr/share/tumka/content/resources/Sounds/NonLanguage/Фейерверк.opus)
  string(FIND "${listing}" "./${wanted}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "The package lacks ${wanted}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --extract ${package} "${folder}/root" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND file "${folder}/root/usr/bin/tumka" OUTPUT_VARIABLE kind COMMAND_ERROR_IS_FATAL ANY)
file(READ "${folder}/root/usr/share/doc/tumka/copyright" notices)
if(NOT kind MATCHES ", stripped" OR NOT notices MATCHES "festvox-ru.*imgui")
  message(FATAL_ERROR "The program is not stripped, or the notices are not there: ${kind}")
endif()

# Opening links and trusting addresses come with most desktops, and a bare system does without them: needed, they would
# pull in a hundred packages more.
execute_process(COMMAND dpkg-deb --field ${package} Depends Recommends OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
if(NOT fields MATCHES "Depends: [^\n]*libsdl2" OR fields MATCHES "Depends: [^\n]*xdg-utils"
   OR NOT fields MATCHES "Recommends: xdg-utils")
  message(FATAL_ERROR "What the package asks for is wrong:\n${fields}")
endif()
file(REMOVE_RECURSE "${folder}")
