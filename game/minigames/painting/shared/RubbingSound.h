#pragma once

#include <string>

#include "engine/core/Math.h"
#include "framework/audio/PlayingSound.h"

/// The loop that is heard while something is rubbed over a surface: a collider with a certain tag, on layer 0.
class RubbingSound {
 public:
  RubbingSound(std::string tag, std::string sound) : tag_(std::move(tag)), sound_(std::move(sound)) {}

  /// Answers whether the surface is there. The loop starts on it, goes on over other colliders and stops off them all.
  bool RubAt(Vec2 point);
  void Stop() const { clip_.Stop(); }

 private:
  std::string tag_, sound_;
  PlayingSound clip_;
};
