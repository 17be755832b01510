#pragma once

#include "engine/audio/AudioSource.h"

/// Keeps its object's audio source playing through all scenes, outside the groups. Only the first one stays.
class BgMusic : public Component {
 public:
  static Handle<BgMusic> Instance();

  /// Mutes the source if the group MUSIC is muted.
  void MusicMute();

 private:
  void OnCreate() override;
};
