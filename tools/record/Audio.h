#pragma once

#include <vector>

namespace record {

/// Mono sound, and the little editing that is done between the outside programs.
struct Audio {
  static constexpr int kRate = 48000;
  /// A sound that never gets above this counts as silence.
  static constexpr float kAudible = 0.01F;

  double Seconds() const;
  float Peak() const;
  /// The loudness in LUFS as ITU-R BS.1770 weighs it: the ear's bias towards the upper voice is counted, and pauses are
  /// not.
  double Lufs() const;

  /// Mixes in another sound from the given second on, growing to hold it.
  void Add(const Audio& other, double start, double decibels = 0);
  /// Cuts the sound to this length, or pads it with silence.
  void Resize(double seconds);
  /// Cuts the silence from both ends.
  void Trim();
  /// Brings the last moment down to silence, so that a sound played once does not stop with a click.
  void FadeOut(double seconds);
  /// Makes a seamless loop: whatever rings on past its end is heard over its beginning.
  void Wrap(double seconds);
  /// Brings the loudness, pauses not counted, to this level below full scale, as far as the peaks allow.
  void Level(double decibels);
  /// Brings speech to this loudness in LUFS, so that a low voice or a peaky synthesiser is as loud as any other. Where
  /// peaks stand in the way they are limited, at the pace of syllables.
  void LevelSpeech(double lufs);

  std::vector<float> samples;
};

}  // namespace record
