#include "platform/common/FolderLock.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  descriptor_ = open((std::filesystem::path(folder) / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder that cannot be locked is still played in; only another holder stops the game.
  if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(descriptor_);
  throw Held("Tumka and the Pirates is already running, with its progress in " + folder + ".");
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}
