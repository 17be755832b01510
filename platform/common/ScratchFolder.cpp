/*
 * Makes a uniquely named temporary folder, and removes it with its contents on destruction.
 */
#include "platform/common/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "tumka-XXXXXX") {
  // mkdtemp replaces the X's inside path_ itself.
  if (mkdtemp(path_.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
