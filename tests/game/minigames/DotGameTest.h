#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/painting/flag/ConnectionPoints.h"
#include "tests/support/GameTest.h"

/// For the games of figures of dots.
class DotGameTest : public GameTest {
 protected:
  /// Each dot of every figure in the scene as it calls: the only one that takes touches then, at its smallest for the
  /// finger and at its largest for the edges. The dots of a figure lie closer than the full reach of a tap.
  static void ExpectEveryDotEasyToTouchAndInReach() {
    constexpr float kBlinking = 1.3F;
    const auto figures = World::FindAll<Nardo::ConnectionPoints>();
    std::vector<std::pair<Handle<Collider>, bool>> touchable;
    for (const auto& figure : figures) {
      for (const Handle<Object>& dot : DotsOf(*figure)) {
        touchable.emplace_back(dot->Get<Collider>(), dot->Get<Collider>()->enabled());
        dot->Get<Collider>()->SetEnabled(false);
        dot->Find("Glow")->SetActive(true);
      }
    }
    for (const auto& figure : figures) {
      std::vector<Handle<Object>> dots = DotsOf(*figure);
      dots.push_back(dots.front());  // The last rope goes back to the first dot.
      ExpectEveryPointEasyToTouchAndInReach(dots, DotFigure::kReach, kBlinking);
    }
    for (const auto& [collider, was] : touchable) collider->SetEnabled(was);
  }

 private:
  static std::vector<Handle<Object>> DotsOf(const Nardo::ConnectionPoints& figure) {
    std::vector<Handle<Object>> dots;
    while (const Handle<Object> dot = figure.object().Find("point_" + std::to_string(dots.size()))) dots.push_back(dot);
    return dots;
  }
};
