#pragma once

#include "tools/playtest/ScriptedPlayer.h"

namespace playtest {

/// Taps, drags, holds, presses the back key and minimises the game at random.
class Monkey final : public ScriptedPlayer {
 public:
  using ScriptedPlayer::ScriptedPlayer;

 private:
  Routine NextScript(Hand& hand) override {
    const float choice = hand.Chance(0, 1);
    const float seconds = hand.Chance(0.05F, 1.5F);
    const Vec2 point = hand.Anywhere();
    if (choice < 0.6F) return hand.Tap(point);
    if (choice < 0.88F) return hand.Drag(point, hand.Anywhere(), seconds);
    if (choice < 0.97F) return hand.Hold(point, seconds);
    if (choice < 0.985F) return hand.PressBack();
    return hand.Minimise();
  }
};

}  // namespace playtest
