#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/device/Store.h"

namespace playtest {

enum class Outcome { Done = 0, Faulty = 1, BadOptions = 2, NotReached = 3 };

enum class PlayerKind { None, Child, Monkey };

struct Setting {
  std::string key;
  Store::Value value;

  bool operator==(const Setting&) const = default;
};

struct Shot {
  double seconds;
  std::string file;
};

/// What to play and what to keep of it. Empty texts mean "not asked for".
struct Options {
  std::string scene;
  std::string until;
  std::optional<Setting> untilStored;
  double seconds = 600;
  std::vector<Setting> settings;

  std::string language;
  std::string device;
  Pixels size{1280, 720};
  std::uint64_t seed = 1;
  std::string dataFolder;
  std::string contentFolder;

  PlayerKind player = PlayerKind::None;
  std::string replay;

  std::string trace;
  std::vector<Shot> shots;
  std::string sheet;
  std::string wav;
  int drawEvery = 0;  ///< In frames; 0 draws only what is photographed.

  bool hasGoal() const { return !until.empty() || untilStored; }
};

/// The frame nearest to a moment of the run.
inline std::int64_t FrameAt(double seconds) { return std::llround(seconds * Time::kStepsPerSecond); }

/// The options, or the outcome when there is nothing to run: help was asked for, or the arguments are wrong.
std::variant<Options, Outcome> ParseOptions(std::vector<std::string> arguments, std::ostream& out,
                                            std::ostream& errors);

}  // namespace playtest
