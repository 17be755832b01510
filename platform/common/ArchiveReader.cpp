/*
 * Unpacks an archive held in memory into a list of paths and contents, within a budget of bytes.
 * OpenArchive wraps the libarchive reader, and both its entry headers and its data draw on the
 * same budget. Damage, excess size and entries other than files and directories all end in an
 * exception, so a caller gets the whole list or none of it.
 */
#include "platform/common/ArchiveReader.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <archive.h>
#include <archive_entry.h>
#include <fmt/core.h>

namespace {

/// What a file costs beyond its bytes, so that countless empty ones are too much as well.
constexpr std::size_t kBytesPerEntry = 4096;

class OpenArchive {
 public:
  OpenArchive(std::string_view bytes, std::size_t maxBytes) : bytesLeft_(maxBytes) {
    archive_read_support_format_zip(archive_.get());
    archive_read_support_format_tar(archive_.get());
    archive_read_support_filter_gzip(archive_.get());
    // libarchive does not copy the bytes, so they must outlive this object.
    Check(archive_read_open_memory(archive_.get(), bytes.data(), bytes.size()));
  }

  /// None at the end.
  archive_entry* NextEntry() {
    archive_entry* entry = nullptr;
    if (Check(archive_read_next_header(archive_.get(), &entry)) == ARCHIVE_EOF) return nullptr;
    // Directories pay too, since this comes before they are skipped. A budget of 1,000,000 bytes
    // allows at most 244 entries.
    Spend(kBytesPerEntry);
    return entry;
  }

  std::string ReadEntry() {
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const std::size_t count = Check(archive_read_data(archive_.get(), block.data(), block.size()))) {
      // Paid for before it is kept, so the contents never outgrow the budget.
      Spend(count);
      bytes.append(block.data(), count);
    }
    return bytes;
  }

 private:
  std::size_t Check(la_ssize_t result) const {
    // Warnings are negative as well, and so count as damage. ARCHIVE_EOF is positive and passes
    // through.
    if (result >= 0) return static_cast<std::size_t>(result);
    const char* reason = archive_error_string(archive_.get());
    throw std::runtime_error(fmt::format("the archive is damaged: {}", reason != nullptr ? reason : "cut short"));
  }

  void Spend(std::size_t bytes) {
    // Compared before subtracting, because the unsigned remainder would wrap round.
    if (bytes > bytesLeft_) throw std::runtime_error("the archive is too large");
    bytesLeft_ -= bytes;
  }

  std::unique_ptr<archive, decltype(&archive_read_free)> archive_{archive_read_new(), &archive_read_free};
  std::size_t bytesLeft_;
};

}  // namespace

std::vector<PackedFile> ArchiveReader::Unpack(std::string_view archive, std::size_t maxBytes) {
  OpenArchive open(archive, maxBytes);
  std::vector<PackedFile> files;
  while (archive_entry* entry = open.NextEntry()) {
    if (archive_entry_filetype(entry) == AE_IFDIR) continue;
    const char* name = archive_entry_pathname(entry);
    std::string path = name != nullptr ? name : "";
    // A hard link can report itself as a regular file, hence the second test.
    if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry) != nullptr) {
      throw std::runtime_error(fmt::format("'{}' is not a plain file", path));
    }
    files.push_back({std::move(path), open.ReadEntry()});
  }
  return files;
}
