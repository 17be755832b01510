/*
 * Joins one dot per call in each enabled figure: Dot looks the points up by number, and the
 * figure's own difficulty level chooses between tap and drag.
 */
#include "tools/playtest/child/Dots.h"

#include "engine/scene/World.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

Handle<Object> Dot(const Nardo::ConnectionPoints& figure, std::size_t index) {
  return figure.object().Find("point_" + std::to_string(index));
}

Routine JoinADotOf(Hand& hand, const Nardo::ConnectionPoints& figure) {
  // Numbering starts at point_0, and the first number without an object ends the search.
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

}  // namespace

Routine JoinADot(Hand& hand) {
  for (const auto& figure : World::FindAll<Nardo::ConnectionPoints>()) {
    if (figure->enabled()) co_await JoinADotOf(hand, *figure);
  }
}

}  // namespace playtest
