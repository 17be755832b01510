/*
 * Builds gestures as routines from `Press`, `SlideTo` and `Lift`, which act through `Controls` and
 * wait in between so that the game runs on.
 */
#include "tools/playtest/Hand.h"

#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"

namespace playtest {
namespace {

constexpr float kTapSeconds = 0.1F;
/// The rest between two gestures, in which the game sees that the finger is gone.
constexpr float kRestSeconds = 0.15F;

}  // namespace

Routine Hand::Tap(Vec2 point) { return Hold(point, kTapSeconds); }

Routine Hand::Hold(Vec2 point, float seconds) {
  co_await Press(point);
  co_await RealSeconds(seconds);
  co_await Lift();
}

Routine Hand::Drag(Vec2 from, Vec2 to, float seconds) { return Stroke({from, to}, seconds); }

Routine Hand::Stroke(std::vector<Vec2> points, float secondsEach) {
  // Throws on an empty list; a single point makes a short tap.
  co_await Press(points.at(0));
  for (std::size_t index = 1; index < points.size(); ++index) co_await SlideTo(points[index], secondsEach);
  co_await Lift();
}

Routine Hand::PressBack() {
  controls_.PressKey("Escape");
  co_await RealSeconds(kRestSeconds);
}

Routine Hand::Minimise() {
  controls_.Minimise();
  co_await RealSeconds(kRestSeconds);
}

Routine Hand::Press(Vec2 point) {
  // A gesture that was broken off may have left the finger down.
  if (controls_.pressed()) co_await Lift();
  controls_.Point(PointerPhase::Down, Pixels(glm::round(point)));
  co_await NextFrame();
}

Routine Hand::SlideTo(Vec2 point, float seconds) {
  const Vec2 from(controls_.position());
  // At least one step, so that even a slide of no length in time arrives.
  const int steps = std::max(1, static_cast<int>(seconds * Time::kStepsPerSecond));
  for (int step = 1; step <= steps; ++step) {
    // Mixed from the start and not from the last rounded pixel, so rounding does not add up; the
    // last step lands on `point`.
    const Pixels next(glm::round(glm::mix(from, point, static_cast<float>(step) / static_cast<float>(steps))));
    if (next != controls_.position()) controls_.Point(PointerPhase::Move, next);
    co_await NextFrame();
  }
}

Routine Hand::Lift() {
  if (controls_.pressed()) controls_.Point(PointerPhase::Up, controls_.position());
  co_await RealSeconds(kRestSeconds);
}

float Hand::Chance(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

// On a screen 800 wide, x runs from 0 to 799. Braces fix the order of the two draws, which keeps a
// seed repeatable.
Vec2 Hand::Anywhere() { return Vec2{Chance(0, 1), Chance(0, 1)} * Vec2(Screen::Size() - 1); }

}  // namespace playtest
