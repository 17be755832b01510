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
  /// Prints a line to the errors, unless it has been said before.
  void Tell(const std::string& text);

  bool faulty() const { return faulty_; }
  bool goalReached() const { return goalReached_; }
  int scenesBegun() const { return scenesBegun_; }

 private:
  void OnScene(const std::string& name);
  void OnStored(const std::string& key, const Store::Value& value);
  void OnLog(LogLevel level, const std::string& text);

  const Options& options_;
  Trace& trace_;
  std::ostream& errors_;
  std::set<std::string> told_;
  int scenesBegun_ = 0;
  bool firstSceneOpened_ = false;
  bool faulty_ = false;
  bool goalReached_ = false;
};

}  // namespace playtest
