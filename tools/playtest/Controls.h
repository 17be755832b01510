#pragma once

#include "engine/input/Input.h"
#include "tools/playtest/Trace.h"

namespace playtest {

/// The one finger, the keys and the window: a player's only way into the game. All that passes is traced. Positions are
/// whole pixels from the top left, so that the trace holds them exactly.
class Controls {
 public:
  explicit Controls(Trace& trace) : trace_(trace) {}

  void Point(PointerPhase phase, Pixels position);
  /// Presses and releases it.
  void PressKey(const std::string& name);
  /// Minimises the game and brings it back. No time passes for the game in between.
  void Minimise();

  bool pressed() const { return pressed_; }
  Pixels position() const { return position_; }

 private:
  Trace& trace_;
  bool pressed_ = false;
  Pixels position_;
};

}  // namespace playtest
