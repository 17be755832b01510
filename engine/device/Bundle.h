#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/device/Web.h"
#include "engine/routine/Routine.h"

/// Content that is downloaded once and then kept in the cache: a zip or tar archive, laid out like `content/`, of
/// scenes, baked pictures, sounds and texts. An archive that holds anything else, or a damaged picture, is refused
/// whole.
///
///   Bundle comic(address, 1);
///   co_await comic.Load();
///   if (comic.loaded()) comic.Mount();
class Bundle {
 public:
  Bundle(std::string address, unsigned version);

  /// Takes it from the cache, or else from the web. Stopping the routine gives the download up.
  Routine Load();
  /// From 0 to 1.
  float progress() const;
  bool loaded() const { return loaded_; }
  /// Why it could not be loaded.
  const std::string& error() const { return error_; }

  /// Lets it supply the scenes, pictures and resources that the game lacks.
  void Mount() const;
  void Unmount() const;
  /// Its sounds, which stay playable whether it is mounted or not.
  std::vector<ClipRef> Clips() const;

  /// Drops from the cache all other versions of the bundles whose address ends in that file name.
  static void ClearOtherVersions(const std::string& fileName, unsigned version);

 private:
  Routine Download();
  std::string folder() const;

  std::string address_;
  /// Beneath the folder of all downloads.
  std::string path_;
  std::weak_ptr<const WebRequest> request_;
  std::string error_;
  bool loaded_ = false;
};
