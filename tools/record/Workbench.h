#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/record/Audio.h"

namespace record {

std::string ReadFile(const std::filesystem::path& file);
std::vector<std::string> SplitWords(const std::string& text);

/// A temporary folder in which outside programs are run. It goes when the object does.
class Workbench {
 public:
  Workbench();
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  std::filesystem::path operator/(std::string_view name) const { return folder_ / name; }
  void Write(std::string_view name, std::string_view bytes) const;

  /// Runs a program, without a shell, and returns all that it printed. Throws when it fails.
  std::string Run(std::vector<std::string> command) const;

  /// Has sox read a file ("-n" for none) through a chain of its effects. Throws when nothing can be heard.
  Audio Load(const std::string& name, const std::string& chain = "") const;
  /// Has sox write a 16-bit WAV file.
  void Save(const Audio& audio, const std::string& name, int rate = Audio::kRate) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace record
