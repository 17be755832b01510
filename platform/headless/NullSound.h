#pragma once

#include "engine/audio/SoundDevice.h"

/// Silence. Clips still take their time, because the engine keeps it.
class NullSound final : public SoundDevice {
 public:
  void Follow(std::span<const SoundChannel>) override {}
};
