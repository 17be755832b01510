#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace record {

/// How a speaker sounds in one language: a synthesiser's voice, then the changes made to it.
struct Voice {
  std::string speaker;
  std::string source;
  double formant = 1;
  double pitch = 0;  ///< The new median in hertz.
  double range = 1;
  double length = 1;
  double presence = 0;  ///< Decibels added from 1.5 to 5 kHz to the English source (half as many up to 9 kHz).
};

/// Words said or laughed in one language.
struct Speech {
  std::string language;
  std::string text;
  Voice voice;
  bool laugh = false;
  double silenceAfter = 0;
};

/// A few notes in ABC notation on one General MIDI instrument, or on the drum kit.
struct Notes {
  std::string abc;
  std::optional<int> program;
};

/// One strand of an effect. Without a source its sox chain makes the sound from nothing.
struct Layer {
  std::variant<std::monostate, Speech, Notes> source;
  std::string sox;
  std::vector<double> starts;
  double gain = 0;  ///< Decibels against the other layers.
};

struct Effect {
  std::vector<Layer> layers;
  double loop = 0;   ///< The loop's length in seconds; 0 for a sound that plays once.
  double level = 0;  ///< Decibels against the other effects.
};

/// A whole ABC score, played as a loop.
struct Tune {
  std::string abc;
};

/// The lengths in seconds between which a scene's timing works.
struct Limits {
  double min = 0;
  double max = 600;

  /// What is wrong with this length, if anything.
  std::optional<std::string> Complaint(double seconds) const;
};

/// One Opus file and all that it is made from.
struct Clip {
  std::filesystem::path file;
  std::string origin;  ///< "file:line: name", to begin every message about the clip.
  std::variant<Speech, Effect, Tune> recipe;
  Limits limits;

  /// A hash of the recipe. It is kept in the file's own tags, so there is no list of clips to maintain or merge.
  std::string Fingerprint() const;
};

}  // namespace record
