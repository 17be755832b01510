#pragma once

#include "tools/playtest/Hand.h"
#include "tools/playtest/Player.h"

namespace playtest {

/// A player who follows one routine after another.
class ScriptedPlayer : public Player {
 public:
  ScriptedPlayer(Controls& controls, std::uint64_t seed) : hand_(controls, seed) {}

  void Act() override {
    if (script_.finished()) {
      script_ = NextScript(hand_);
    } else if (!script_.wait().Over()) {
      return;
    }
    script_.Step();
  }

 protected:
  /// Breaks off the routine under way, and takes the finger off the screen.
  void StartOver() {
    script_ = hand_.Lift();
    script_.Step();
  }

 private:
  virtual Routine NextScript(Hand& hand) = 0;

  Hand hand_;
  Routine script_;
};

}  // namespace playtest
