#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct PackedFile {
  /// As the archive gives it, so not to be trusted.
  std::string path;
  std::string bytes;
};

/// The machine's reader of archives.
class Unpacker {
 public:
  virtual ~Unpacker() = default;

  /// Throws if the archive is damaged, holds anything but files and folders, or unpacks to more than `maxBytes`.
  virtual std::vector<PackedFile> Unpack(std::string_view archive, std::size_t maxBytes) = 0;
};
