/*
 * Implements the engine's file system on the machine's own files, holding no state between calls.
 */
#pragma once

#include "engine/device/FileSystem.h"

/// The files of a POSIX machine.
class LocalFiles : public FileSystem {
 public:
  bool Exists(const std::string& path) override;
  // Empty if the path does not exist; other failures throw.
  std::optional<std::string> Read(const std::string& path) override;
  std::vector<std::string> List(const std::string& folder) override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
};
