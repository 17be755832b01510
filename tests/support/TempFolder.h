#pragma once

#include <string>

/// A fresh folder that goes away with this object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  /// Writes a file beneath it, with the folders on the way, and answers its whole path.
  std::string Write(const std::string& name, const std::string& text) const;

 private:
  std::string path_;
};
