#pragma once

#include <ostream>
#include <set>

#include "engine/core/Log.h"
#include "engine/device/Store.h"
#include "tools/playtest/Options.h"
#include "tools/playtest/Trace.h"

namespace playtest {

/// Listens to the running engine: traces what happens, tells of faults, and notices when the goal is reached.
class Observer : public Tracked {
 public:
  Observer(const Options& options, Trace& trace, std::ostream& errors);

  /// From now on, stored values are the game's doing.
  void WatchStore();
  /// Before that frame the run is a replay, and what it reaches is no goal of the player's.
  void CountGoalsFrom(std::int64_t frame) { goalsFrom_ = frame; }
  /// Prints a line to the errors, unless it has been said before.
  void Tell(const std::string& text);

  bool faulty() const { return faulty_; }
  bool goalReached() const { return goalReached_; }
  int scenesBegun() const { return scenesBegun_; }

 private:
  void OnScene(const std::string& name);
  void OnStored(const std::string& key, const Store::Value& value);
  void OnLog(LogLevel level, const std::string& text);
  void Reach();

  const Options& options_;
  Trace& trace_;
  std::ostream& errors_;
  std::set<std::string> told_;
  std::int64_t goalsFrom_ = 0;
  int scenesBegun_ = 0;
  bool firstSceneOpened_ = false;
  bool faulty_ = false;
  bool goalReached_ = false;
};

}  // namespace playtest
