#include "engine/scene/World.h"
#include "game/minigames/painting/flag/ConnectionPoints.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

Handle<Object> Dot(const Nardo::ConnectionPoints& figure, std::size_t index) {
  return figure.object().Find("point_" + std::to_string(index));
}

/// Only the dot that glows is tapped, or has a rope dragged from it to the next.
Routine JoinADot(Hand& hand, const Nardo::ConnectionPoints& figure) {
  for (std::size_t index = 0; const Handle<Object> dot = Dot(figure, index); ++index) {
    if (!dot->active() || !dot->Find("Glow")->active()) continue;
    if (figure.GetDifficultyLevel()) {
      co_await hand.Tap(ScreenPoint(dot));
    } else {
      co_await hand.Drag(ScreenPoint(dot), ScreenPoint(Dot(figure, index + 1)));
    }
    co_await Seconds(0.6F);
    co_return;
  }
}

Routine DrawTheFlag(Hand& hand) {
  for (const auto& figure : World::FindAll<Nardo::ConnectionPoints>()) {
    if (figure->enabled()) co_await JoinADot(hand, *figure);
  }
}

CHILD_STRATEGY(DrawTheFlag, "mini_game12");

}  // namespace
}  // namespace playtest
