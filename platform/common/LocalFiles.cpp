/*
 * Reads, lists and replaces files through POSIX descriptors and std::filesystem, with failures
 * thrown as exceptions. A missing path is a normal answer when reading or listing. Writing fills a
 * draft beside the target, syncs it and renames it into place, so that whoever opens the target
 * finds the old bytes or the new ones, not a mixture.
 */
#include "platform/common/LocalFiles.h"

#include <array>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// An open file or folder whose every failure throws.
class OpenFile {
 public:
  // Uses path_ to open, so path_ must stay declared before file_. If opening fails, the destructor
  // does not run.
  OpenFile(std::string path, int flags) : path_(std::move(path)), file_(open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
    Check(file_);
  }
  ~OpenFile() { close(file_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const std::size_t count = Check(read(file_, block.data(), block.size()))) bytes.append(block.data(), count);
    return bytes;
  }

  // The system may take fewer bytes than offered, so the rest is offered again.
  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Check(write(file_, bytes.data(), bytes.size())));
  }

  void Sync() const { Check(fsync(file_)); }

 private:
  // Must directly follow the system call, while errno still holds. Zero passes, which ends the
  // loop in ReadAll.
  std::size_t Check(ssize_t result) const {
    if (result < 0) throw std::system_error(errno, std::generic_category(), path_);
    return static_cast<std::size_t>(result);
  }

  std::string path_;
  int file_;
};

}  // namespace

bool LocalFiles::Exists(const std::string& path) {
  std::error_code unreachable;
  return fs::exists(path, unreachable);
}

std::optional<std::string> LocalFiles::Read(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  return OpenFile(path, O_RDONLY).ReadAll();
}

std::vector<std::string> LocalFiles::List(const std::string& folder) {
  std::vector<std::string> files;
  if (!Exists(folder) || !fs::is_directory(folder)) return files;
  // The empty part adds a closing slash: under "a/b/", the file "a/b/c/d" is listed as "c/d".
  const std::string prefix = (fs::path(folder) / "").string();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string().substr(prefix.size()));
  }
  return files;
}

void LocalFiles::Write(const std::string& path, std::string_view bytes) {
  const fs::path folder = fs::absolute(path).parent_path();
  fs::create_directories(folder);
  const std::string draft = path + ".new";
  try {
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(bytes);
    // Before the rename, or a crash could leave the final name on missing bytes.
    file.Sync();
    fs::rename(draft, path);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
  OpenFile(folder, O_RDONLY).Sync();  // Makes the new name durable too.
}

void LocalFiles::Rename(const std::string& from, const std::string& to) { fs::rename(from, to); }

void LocalFiles::Remove(const std::string& path) { fs::remove_all(path); }
