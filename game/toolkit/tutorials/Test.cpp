/*
 * Builds one FingerTutorial from a run of gestures, plays it as soon as the component is created,
 * and steers it by pointer and touch. The gestures take their places from two object lists that
 * the schema exposes, so both lists must be filled before OnCreate runs. Input is polled from the
 * tutorial's own update callback rather than from an update method of the component.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/toolkit/tutorials/FingerManager.h"
#include "game/toolkit/tutorials/FingerTutorial.h"

namespace Vyx_Tutorials {

/// Demonstrates the gestures. A touch hides or shows the finger, and the second mouse button or a second touch goes on
/// to the next gesture.
class Test : public Component {
 public:
  static void Describe(Schema<Test>& schema) { schema.Field("array", &Test::array).Field("array2", &Test::array2); }

 private:
  void OnCreate() override {
    FingerManager::Init();
    finger = Gestures();
    finger.SetLoops(1000).OnUpdate({this, &Test::Check}).Play();
  }

  FingerTutorial Gestures() const {
    constexpr int kEver = Tween::kForever;
    const std::vector<Place> points(array.begin(), array.end());
    // `at` throws on a short list, so `array` needs two entries and `array2` one. It also means
    // that `points.back()` below has something to return.
    const Handle<Object> first = array.at(0);
    const Handle<Object> second = array.at(1);
    const Handle<Object> swipeSpot = array2.at(0);
    // clang-format off
    return FingerTutorial(
        Drag(points, 2, PathShape::Straight).SetLoops(kEver),
        Drag(points, 2, PathShape::Straight).SetLoops(kEver, LoopKind::ToAndFro),
        Drag(points, 2).SetLoops(3),
        DragNDrop(points, 2, PathShape::Straight).SetLoops(kEver),
        DragNDrop(points, 2).SetLoops(kEver),
        Swipe(swipeSpot, points.back()).SetLoops(kEver),
        Tap(second).SetLoops(kEver),
        Tap(second, true).SetLoops(kEver),
        Swipe(swipeSpot, points.back()).SetLoops(kEver),
        Swipe(swipeSpot, Directions::Left).SetLoops(kEver),
        Swipe(swipeSpot, Directions::Right).SetLoops(kEver),
        Swipe(swipeSpot, Directions::Up).SetLoops(kEver),
        Swipe(swipeSpot, Directions::Down).SetLoops(kEver),
        Twist(first, RotationType::ClockWise).SetLoops(kEver),
        Shake(first).SetParent(first).SetLoops(kEver),
        Twist(first, RotationType::CounterClockWise).SetLoops(kEver),
        Point(first, Directions::Right).SetLoops(kEver),
        Point(first, Directions::Left).SetLoops(kEver),
        Point(first, Directions::Up).SetLoops(kEver),
        Point(first, Directions::Down).SetLoops(kEver),
        Wipe(first).SetLoops(5),
        DoubleTap(first).SetLoops(kEver));
    // clang-format on
  }

  void Check() {
    // The tween that a call starts may be updated in the same frame.
    if (!Input::PointerWentDown() && !Input::KeyWentDown("MouseRight")) return;
    // Lets one press act once a frame. With frame 7 stored by the first call, a second call in
    // frame 7 returns here; otherwise it would undo the hide or show just done.
    if (std::exchange(checkedFrame_, Time::Frame()) == Time::Frame()) return;
    // Tested before the toggle, so that going on to the next gesture does not also hide or show
    // the finger.
    if (Input::KeyWentDown("MouseRight") || Input::Touches().size() > 1) return finger.NextStep();
    finger.IsPlaying() ? finger.Hide() : finger.Show();
  }

  std::vector<Handle<Object>> array, array2;
  FingerTutorial finger;
  std::int64_t checkedFrame_ = -1;
};

REGISTER_COMPONENT(Test);

}  // namespace Vyx_Tutorials
