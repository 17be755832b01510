# Installs the desktop entry, naming the program by its absolute path: a launcher's PATH need not reach the prefix,
# which is known only now. It is written first beneath the folder `entries`, apart for each place: a package may be in
# the making while the game is installed elsewhere.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
set(program "${prefix}/bin/tumka")
# Exec takes a quoted argument, in which these four are escaped; a value's own escaping then doubles each backslash.
foreach(reserved \\ \" ` $)
  string(REPLACE "${reserved}" "\\${reserved}" program "${program}")
endforeach()
string(REPLACE \\ \\\\ program "${program}")
string(REPLACE % %% program "\"${program}\"")
string(MD5 place "$ENV{DESTDIR}${prefix}")
set(entry ${entries}/${place}/tumka.desktop)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tumka.desktop.in ${entry} @ONLY)
file(INSTALL ${entry} DESTINATION ${prefix}/share/applications)
