#pragma once

#include <stdexcept>
#include <string>

/// Keeps a folder to this process while it lives, so that two copies of the game never save over each other's
/// progress. The system lets go of it however the process ends.
class FolderLock {
 public:
  /// One plain sentence.
  struct Held : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  /// Makes the folder if need be. Throws `Held` if another process holds it.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_ = -1;
};
