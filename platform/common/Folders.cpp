/*
 * Finds the game's content folders from the program's own location, and the folder for saved data
 * from the environment.
 */
#include "platform/common/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

fs::path PathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::vector<std::string> FindContentFolders() {
  const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
  // A program in `/usr/bin` looks in `/usr/bin` first, then in `/usr/share/tumka`.
  for (const fs::path& root : {beside, beside.parent_path() / "share/tumka"}) {
    if (fs::is_directory(root / "content")) return {fs::canonical(root / "content"), root / "baked/content"};
  }
  throw std::runtime_error("The game's content is neither in " + beside.string() + " nor installed.");
}

std::string DefaultDataFolder() {
  // An unset variable gives an empty path, which is not absolute, so it falls through like a
  // relative one.
  if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "tumka";
  return PathFromEnvironment("HOME") / ".local/share/tumka";
}
