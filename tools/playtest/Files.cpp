/*
 * Creates output files and temporary folders.
 */
#include "tools/playtest/Files.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace playtest {

std::ofstream CreateFile(const std::filesystem::path& path) {
  std::error_code ignored;
  // A failure here shows up when the file is opened.
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary);
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
  return file;
}

ScratchFolder::ScratchFolder() {
  std::string name = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
  // Replaces the X's in place, so `name` then holds the real path.
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal does not throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace playtest
