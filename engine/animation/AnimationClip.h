#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Data.h"
#include "engine/tween/Ease.h"

/// One number of an object that a clip can key. The first seven are relative to the rest pose, the last three jump.
enum class Channel { X, Y, Z, Turn, TurnY, ScaleX, ScaleY, Red, Green, Blue, Alpha, Size, Active, Sprite, Show };

/// Keyed values over time, as written in the data. It knows its targets only by name, so puppets can share it.
struct AnimationClip {
  struct Key {
    float time;
    float value;
    Ease ease;  ///< On the way to this key.
  };

  struct Track {
    float Sample(float time) const;

    Data target;
    Channel channel;
    std::vector<Key> keys;
    std::vector<Data> names;  ///< For sprites and shown children: what the keys' values are indices of.
  };

  struct Cue {
    float time;
    Data action;
  };

  /// Read once, however many animators use it.
  static std::shared_ptr<const AnimationClip> Read(const Data& data);

  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Cue> cues;  ///< By time.
};
