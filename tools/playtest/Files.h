#pragma once

#include <filesystem>
#include <fstream>

namespace playtest {

/// Opens a file for writing, with the folders on the way, or throws.
std::ofstream CreateFile(const std::filesystem::path& path);

/// A fresh folder that is removed again with all that is in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace playtest
