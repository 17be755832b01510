/*
 * Packs entries into an uncompressed ustar archive that is built in a string and never touches the
 * disk.
 */
#pragma once

#include <string>
#include <vector>

#include <archive.h>
#include <archive_entry.h>

struct TarEntry {
  std::string path, bytes;
  int type = AE_IFREG;
};

/// The bytes of a bundle. A link leads out of it.
inline std::string Tar(const std::vector<TarEntry>& entries) {
  // libarchive writes through the raw pointer, so the string has its full size, 1 MiB, from the
  // start and must not grow meanwhile.
  std::string bytes(1 << 20, '\0');
  std::size_t used = 0;
  archive* tar = archive_write_new();
  archive_write_set_format_ustar(tar);
  archive_write_open_memory(tar, bytes.data(), bytes.size(), &used);
  for (const TarEntry& entry : entries) {
    archive_entry* header = archive_entry_new();
    archive_entry_set_pathname(header, entry.path.c_str());
    archive_entry_set_filetype(header, entry.type);
    archive_entry_set_size(header, std::ssize(entry.bytes));
    if (entry.type == AE_IFLNK) archive_entry_set_symlink(header, "/etc");
    archive_write_header(tar, header);
    archive_write_data(tar, entry.bytes.data(), entry.bytes.size());
    archive_entry_free(header);
  }
  // Freeing also closes the archive, which writes its closing blocks and brings the count up to
  // date, so the cut comes after it.
  archive_write_free(tar);
  return bytes.substr(0, used);
}
