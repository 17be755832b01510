/*
 * Downloads an archive, checks it and unpacks it into a cache folder whose path comes from the
 * address and the version. `Load` goes to the web only if that folder is absent, and turns any
 * exception into `error_` and a warning. `Mount` and `Clips` then read from that folder, so they
 * need a load that succeeded.
 */
#include "engine/device/Bundle.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/FileSystem.h"
#include "engine/device/Unpacker.h"
#include "engine/graphics/Picture.h"
#include "engine/resources/Content.h"

namespace {

constexpr std::size_t kMaxBytes = 128 << 20;
constexpr float kMaxSeconds = 300;

std::string DownloadsFolder() { return Device::CacheFolder() + "/downloads"; }

/// Any text as a folder's name.
std::string Digest(std::string_view text) { return fmt::format("{:016x}", std::hash<std::string_view>()(text)); }

// Hashes only what follows the last slash. Without a slash, `npos + 1` is 0 and the whole text
// counts, which is why `ClearOtherVersions` can pass a bare file name and reach the same folder.
std::string VersionsPath(std::string_view address) {
  return "bundles/" + Digest(address.substr(address.rfind('/') + 1));
}

void CheckEntry(const std::string& path) {
  constexpr std::array<std::string_view, 7> kData{
      ".yaml", ".json", ".xml", ".txt", ".opus", ".webp", Picture::kExtension};
  // The slash put in front lets one search catch "../a.txt" as well as "a/../b.txt".
  if (path.starts_with('/') || ("/" + path).find("/../") != std::string::npos) {
    throw std::runtime_error(fmt::format("'{}' would leave the bundle's folder", path));
  }
  if (std::ranges::none_of(kData, [&](std::string_view extension) { return path.ends_with(extension); })) {
    throw std::runtime_error(fmt::format("'{}' is not data", path));
  }
}

/// A picture is read only once a scene names it: a damaged one would fail that scene, long after the download.
void CheckFile(const PackedFile& file) {
  CheckEntry(file.path);
  if (file.path.ends_with(Picture::kExtension)) Picture::Check(file.bytes, file.path);
}

}  // namespace

Bundle::Bundle(std::string address, unsigned version)
    : address_(std::move(address)), path_(fmt::format("{}/{}/{}", VersionsPath(address_), version, Digest(address_))) {}

std::string Bundle::folder() const { return DownloadsFolder() + "/" + path_; }

Routine Bundle::Load() {
  error_.clear();
  try {
    // An existing folder counts as complete, since `Download` renames its draft to this name as
    // the last step.
    if (!Device::Files().Exists(folder())) co_await Download();
    loaded_ = true;
  } catch (const std::exception& failure) {
    error_ = failure.what();
    Log::Warning("Could not load the bundle '{}': {}", address_, error_);
  }
}

Routine Bundle::Download() {
  const WebRequestRef request = Web::Get({.address = address_, .seconds = kMaxSeconds, .maxBytes = kMaxBytes});
  // `request_` is weak, so the routine's own reference decides how long the request is held here,
  // and `progress` falls back to 0 once it is gone.
  request_ = request;
  co_await Until([&] { return request->done(); });
  if (request->reply().failed()) throw std::runtime_error(request->reply().error);

  const std::vector<PackedFile> files = Engine::Current().platform().unpacker.Unpack(request->reply().body, kMaxBytes);
  if (files.empty()) throw std::runtime_error("the archive is empty");
  // Every file is checked before the first is written, so a refused archive leaves nothing on
  // disk.
  for (const PackedFile& file : files) CheckFile(file);

  // The folder gets its name only when it is whole, and a frame pays for one file.
  const std::string draft = folder() + ".new";
  // Clears what an interrupted attempt left behind; otherwise its stale files would be renamed
  // along with the new ones.
  Device::Files().Remove(draft);
  for (const PackedFile& file : files) {
    Device::Files().Write(draft + "/" + file.path, file.bytes);
    co_await NextFrame();
  }
  Device::Files().Rename(draft, folder());
}

float Bundle::progress() const {
  if (loaded_) return 1;
  const WebRequestRef request = request_.lock();
  return request ? request->progress() : 0;
}

void Bundle::Mount() const { Content::AddFolder(folder()); }
void Bundle::Unmount() const { Content::RemoveFolder(folder()); }

std::vector<ClipRef> Bundle::Clips() const {
  // Seen from up there, no file of the game or of another bundle has the same path.
  Content::AddFolder(DownloadsFolder());
  std::vector<ClipRef> clips;
  for (const std::string& file : Content::List(path_)) {
    if (file.ends_with(".opus")) clips.push_back(std::make_shared<SoundClip>(file));
  }
  return clips;
}

void Bundle::ClearOtherVersions(const std::string& fileName, unsigned version) {
  const std::string versions = DownloadsFolder() + "/" + VersionsPath(fileName) + "/";
  for (const std::string& file : Device::Files().List(versions)) {
    // The first part of the path is the version: "3/ab/x.yaml" gives "3". A version with several
    // files is removed repeatedly, which does no harm since `Remove` accepts a missing path.
    const std::string found = file.substr(0, file.find('/'));
    if (found != std::to_string(version)) Device::Files().Remove(versions + found);
  }
}
