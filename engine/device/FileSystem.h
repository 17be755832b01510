#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The machine's files. Paths are UTF-8. Whatever fails throws an error that names the path and the reason.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual bool Exists(const std::string& path) = 0;
  /// Nothing when there is no such file.
  virtual std::optional<std::string> Read(const std::string& path) = 0;
  /// The files in and beneath a folder, relative to it; none when there is no such folder.
  virtual std::vector<std::string> List(const std::string& folder) = 0;
  /// Makes the folders on the way. After a crash or a power cut the file holds either its old bytes or the new ones.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  /// Removes a file or a whole folder, if it is there.
  virtual void Remove(const std::string& path) = 0;
};
