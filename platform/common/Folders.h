#pragma once

#include <string>
#include <vector>

/// The game's content and its baked pictures, which lie beside the program or, once installed, in `../share/tumka`.
/// Throws if they are in neither place.
std::vector<std::string> FindContentFolders();

/// `$XDG_DATA_HOME/tumka`, or what stands in for that.
std::string DefaultDataFolder();
