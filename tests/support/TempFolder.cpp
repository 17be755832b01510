/*
 * Fills a scratch folder with files whose bytes are exactly the given text, replacing one already
 * there.
 */
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>

std::string TempFolder::Write(const std::string& name, const std::string& text) const {
  const std::filesystem::path file = *this / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file;
}
