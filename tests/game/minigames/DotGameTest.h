#pragma once

#include "engine/scene/World.h"
#include "game/minigames/painting/flag/ConnectionPoints.h"
#include "tests/support/GameTest.h"

/// For the games of figures of dots.
class DotGameTest : public GameTest {
 protected:
  /// Each dot of every figure in the scene, as large as it grows when it calls.
  static void ExpectEveryDotEasyToTouchAndInReach() {
    constexpr float kBlinking = 1.3F;
    for (const auto& figure : World::FindAll<Nardo::ConnectionPoints>()) {
      for (int index = 0; const Handle<Object> dot = figure->object().Find("point_" + std::to_string(index)); ++index) {
        dot->Find("Glow")->SetActive(true);
        dot->SetLocalScale(kBlinking);
        ExpectEasyToTouch(dot);
        ExpectWithinReach(dot);
        ExpectClearOfThePauseButton(dot);
      }
    }
  }
};
