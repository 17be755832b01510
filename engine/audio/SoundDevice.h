#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/SoundClip.h"

/// One sound under way.
struct SoundChannel {
  std::uint64_t id;  ///< New with each start and each jump, so an unknown one begins at `position`.
  ClipRef clip;
  float position;  ///< In seconds of the clip.
  float gain;
  float pitch;
  bool loop;
  bool paused;
};

/// What the engine needs of a machine to be heard. The engine decides what plays and when it ends; the device follows.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  /// Called once a step, and when the application pauses, with all sounds under way. Those not listed have ended.
  virtual void Follow(std::span<const SoundChannel> channels) = 0;
};
