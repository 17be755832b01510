#pragma once

#include <string>

template <class T>
class Schema;

/// How one group of sounds behaves.
struct AudioGroupSettings {
  static constexpr int FX = 0, VOICE = 1, MUSIC = 2;

  static void Describe(Schema<AudioGroupSettings>& schema);
  static std::string GetDefaultNameGroup(int index);

  bool isMusicLike = false;  ///< It plays on through a change of scene.
  bool isSoloGroup = false;  ///< A new sound stops the others.
  float volume_multiplier = 1;
};
