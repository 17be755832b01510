/*
 * Plays the dot-joining scene mini_game12 through simulated touches in two modes: taps when
 * LVLMode is 1, dragging when it is 0. Begin starts the scene and waits for the skull's dots, then
 * the helpers turn dot objects into screen points to touch. Progress is read from the length of
 * the rope polylines, from which objects are active and from how often a clip was heard. The brush
 * figure has its turn after the skull, so touching it early shows whether turns are kept.
 */
#include "engine/device/Store.h"
#include "engine/effects/Polyline.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "game/minigames/painting/flag/ConnectionPoints.h"
#include "tests/game/minigames/DotGameTest.h"

namespace {

// Loops over dots and ropes run up to these counts, so they must match the point_ and rope_
// objects in the scene. Ropes are as many as dots because the last one closes the ring: 11 skull
// dots end with rope_10.
constexpr int kSkullDots = 11, kBrushDots = 8;

class FlagTest : public DotGameTest {
 protected:
  /// Until the first figure's dots have come in.
  void Begin(int mode) {
    StartAt("mini_game12", [mode] { Store::Set("LVLMode", mode); });
    ASSERT_TRUE(StepUntil([] { return Find<Nardo::ConnectionPoints>("SkullDots")->enabled(); }, 20));
    StepSeconds(3.5);
  }

  static Handle<Object> Dot(const std::string& figure, int index) {
    return Find(figure + "/point_" + std::to_string(index));
  }
  static Vec2 On(const std::string& figure, int index) {
    return Camera::Main()->WorldToScreen(Vec2(Dot(figure, index)->position()));
  }
  // Measures straight from the first point to the last, so a rope with no points and one whose
  // ends coincide both give 0.
  static float RopeLength(const std::string& figure, int index) {
    const auto& ends = Find<Polyline>(figure + "/rope_" + std::to_string(index))->points;
    return ends.empty() ? 0 : glm::distance(ends.front(), ends.back());
  }
  void TapAll(const std::string& figure, int count) {
    for (int dot = 0; dot < count; ++dot) Tap(On(figure, dot));
  }
};

TEST_F(FlagTest, TapsJoinOnlyTheNextDotAndTheLastClosesTheFigure) {
  Begin(1);
  // Dot 1 comes too early, dot 0 starts the line and dot 2 skips one, so rope_0 must still have no
  // length when it is checked.
  Tap(On("SkullDots", 1));
  Tap(On("SkullDots", 0));
  Tap(On("SkullDots", 2));
  EXPECT_EQ(RopeLength("SkullDots", 0), 0);
  Tap(On("SkullDots", 1));
  EXPECT_GT(RopeLength("SkullDots", 0), 1);
  EXPECT_EQ(RopeLength("SkullDots", 1), 0);

  // The closing rope is compared point by point, so the order matters: it runs from the last dot
  // back to the first.
  const Vec2 first(Dot("SkullDots", 0)->position()), last(Dot("SkullDots", kSkullDots - 1)->position());
  for (int dot = 2; dot < kSkullDots; ++dot) Tap(On("SkullDots", dot));
  EXPECT_EQ(Find<Polyline>("SkullDots/rope_10")->points, std::vector<Vec2>({last, first}));
  EXPECT_TRUE(Find("Field")->active());
}

TEST_F(FlagTest, TheHardModeIsPlayedByDraggingNotByTapping) {
  Begin(0);
  TapAll("SkullDots", 3);
  EXPECT_EQ(RopeLength("SkullDots", 0), 0) << "a tap joins nothing";

  Press(On("SkullDots", 0));
  // Dots 1 and 2 are next in turn and fix ropes 0 and 1. Dot 5 is not, so rope_2 only stretches
  // after the finger and shrinks to 0 on release. The line then has to be taken up again from dot
  // 2.
  for (const int dot : {1, 2, 5}) DragTo(On("SkullDots", dot));
  EXPECT_GT(RopeLength("SkullDots", 2), 1);
  Release();
  EXPECT_GT(RopeLength("SkullDots", 1), 1);
  EXPECT_EQ(RopeLength("SkullDots", 2), 0) << "a rope let go of short of a dot goes back";
  Press(On("SkullDots", 2));
  DragTo(On("SkullDots", 3));
  Release();
  EXPECT_GT(RopeLength("SkullDots", 2), 1);
}

TEST_F(FlagTest, AFigureThatWaitsItsTurnIgnoresTheFinger) {
  for (const int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    Begin(mode);
    // Both gestures are tried in each mode, so whichever one the mode answers to is covered.
    Press(On("BrushDots", 0));
    for (int dot = 1; dot < kBrushDots; ++dot) DragTo(On("BrushDots", dot));
    Release();
    TapAll("BrushDots", kBrushDots);
    for (int rope = 0; rope < kBrushDots; ++rope) EXPECT_EQ(RopeLength("BrushDots", rope), 0);
    StepSeconds(5);
    EXPECT_FALSE(Find("Brushes")->active());
    EXPECT_EQ(Heard("tb-75"), 0);
  }
}

TEST_F(FlagTest, AnIdleChildHearsHintsUntilTheFigureIsClosedAndThenTheNextFigureAsks) {
  // Either clip may serve as the hint, so the two are counted together.
  const auto hints = [this] { return Heard("tb-74") + Heard("tb-190"); };
  Begin(1);
  ASSERT_TRUE(StepUntil([&] { return hints() == 3; }, 40));
  EXPECT_EQ(visited.back(), "mini_game12") << "the game waits";
  EXPECT_EQ(Find<Polyline>("SkullDots/rope_0")->points.size(), 0U);

  TapAll("SkullDots", kSkullDots);
  StepSeconds(2);
  // The count must stand still once the figure is closed, and again at the end while the second
  // figure is played.
  EXPECT_EQ(hints(), 3);
  EXPECT_EQ(Heard("tb-71"), 1) << "the second figure waits for the first one's picture";
  ASSERT_TRUE(StepUntil([this] { return Heard("tb-71") == 2; }, 5));
  TapAll("BrushDots", kBrushDots);
  StepSeconds(4);
  EXPECT_EQ(hints(), 3);
  EXPECT_EQ(Heard("tb-75"), 1);
}

TEST_F(FlagTest, EveryDotIsEasyToTouchAndInReachOnEveryScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("mini_game12", [&] { Screen::Resize(screen); });
    ASSERT_TRUE(StepUntil([] { return Find<Nardo::ConnectionPoints>("SkullDots")->enabled(); }, 20));
    ExpectEveryDotEasyToTouchAndInReach();
  }
}

}  // namespace
