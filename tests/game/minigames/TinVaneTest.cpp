/*
 * Plays the scene in which a line is drawn with the finger through seven dots and back to the
 * first. Begin waits until the dots accept touches; the tests then press, drag from dot to dot and
 * compare CurrentPoint, IsFinished and the end of the drawn line. Dots are named point_0 to
 * point_6, and CurrentPoint is the index of the one to be reached next.
 */
#include "engine/effects/Polyline.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "game/minigames/painting/tin_vane/TinVane.h"
#include "tests/support/GameTest.h"

namespace {

class TinVaneTest : public GameTest {
 protected:
  void Begin() {
    StartAt("testScene");
    ASSERT_TRUE(StepUntil([] { return Vane().IsOpen(); }, 6));
  }
  static leo_g18& Vane() { return *World::Find<leo_g18>(); }
  static Vec2 Place(int dot) { return Vec2(Find("point_" + std::to_string(dot))->position()); }
  static Vec2 Dot(int dot) { return Camera::Main()->WorldToScreen(Place(dot)); }
  // The line must have at least one point, since back() on an empty list is undefined.
  static Vec2 LineEnd() { return Find<Polyline>("Workbench/Drawing")->points.back(); }
  // Goes on with a press that is already held, so Press has to come first.
  void DragThrough(std::initializer_list<int> dots) {
    for (const int dot : dots) DragTo(Dot(dot));
  }
};

TEST_F(TinVaneTest, TheDotsAreEasyToTouchAndNothingHappensBeforeTheyOpen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("testScene", [&] { Screen::Resize(screen); });
    std::vector<Handle<Object>> dots;
    for (int dot = 0; dot < 7; ++dot) dots.push_back(Find("point_" + std::to_string(dot)));
    const float room = RoomBetween(dots);  // The ship's outline is drawn through points close together.
    for (const Handle<Object>& dot : dots) {
      ExpectEasyToTouch(dot, room);
      ExpectWithinReach(dot);
      ExpectClearOfThePauseButton(dot);
    }
  }
  // The screen is clear, but the dots are not open yet: a whole stroke from dot 0 to dot 1 must
  // leave the next dot at 0.
  WaitForClearScreen();
  Press(Dot(0));
  DragTo(Dot(1));
  Release();
  EXPECT_EQ(Vane().CurrentPoint(), 0);
  EXPECT_FALSE(Vane().IsOpen());
}

TEST_F(TinVaneTest, APressOnTheFirstDotStartsTheLineAndOnlyTheWayRoundClosesIt) {
  Begin();
  Press(Dot(0));
  Step(5);
  EXPECT_FALSE(Vane().IsFinished());
  EXPECT_EQ(Vane().CurrentPoint(), 1);
  // After dot 6 the count wraps to 0, yet the outline is closed only when the finger really
  // returns there.
  DragThrough({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(Vane().CurrentPoint(), 0) << "home again next";
  EXPECT_FALSE(Vane().IsFinished());
  DragThrough({0});
  EXPECT_TRUE(Vane().IsFinished());
  Release();
  ASSERT_TRUE(StepUntil([] { return Vane().IsVaneShown(); }, 15));
  EXPECT_FALSE(Find("Workbench/Sheet")->active());
  EXPECT_TRUE(Find("Workbench/Vane")->active());
}

TEST_F(TinVaneTest, ALiftedFingerLeavesTheLineAtTheLastDotReachedAndGoesOnFromThere) {
  struct Case {
    std::vector<int> drawn;
    int end;  ///< The dot where the line then ends.
  };
  // Without a dot touched the line ends at dot 0; after 0, 1, 2 it falls back to dot 2; after all
  // seven it stays at dot 6, still open.
  for (const Case& test : {Case{{}, 0}, Case{{0}, 0}, Case{{0, 1, 2}, 2}, Case{{0, 1, 2, 3, 4, 5, 6}, 6}}) {
    Begin();
    Press(test.drawn.empty() ? Camera::Main()->WorldToScreen({6, 3}) : Dot(test.drawn.front()));
    for (std::size_t dot = 1; dot < test.drawn.size(); ++dot) DragTo(Dot(test.drawn[dot]));
    // Straight down, off the sheet and clear of the other dots.
    DragTo(Camera::Main()->WorldToScreen({test.drawn.empty() ? 6 : Place(test.drawn.back()).x, -4.6F}));
    Release();
    EXPECT_EQ(LineEnd(), Place(test.end)) << test.drawn.size() << " dots";
    EXPECT_FALSE(Vane().IsFinished());
  }
  // Carries on from the last case without a restart, so the line is waiting at dot 6 and needs
  // only the way home.
  Press(Dot(6));
  DragThrough({0});
  EXPECT_TRUE(Vane().IsFinished()) << "the way home goes on from the last dot";
}

}  // namespace
