#pragma once

#include "engine/device/Unpacker.h"

/// Reads zip, tar and gzipped tar archives with libarchive, in memory only.
class ArchiveReader final : public Unpacker {
 public:
  std::vector<PackedFile> Unpack(std::string_view archive, std::size_t maxBytes) override;
};
