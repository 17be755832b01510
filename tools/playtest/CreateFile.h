#pragma once

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace playtest {

/// Opens a file for writing, with the folders on the way, or throws.
inline std::ofstream CreateFile(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary);
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
  return file;
}

}  // namespace playtest
