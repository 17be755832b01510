/*
 * Plays two scenes of washing: in mini_game8 a sponge rubs mud off, and in mini_game11 ropes are
 * drawn from dot to dot before the coral can be rubbed. Progress is read from what is drawn, as
 * the transparency of a picture's middle pixel and the length of each rope. Mode 1 joins dots by
 * taps, mode 0 by dragging, and the last test goes back and forth between both scenes to see that
 * nothing is carried over.
 */
#include "engine/device/Store.h"
#include "engine/effects/PixelTexture.h"
#include "engine/effects/Polyline.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/audio/AudioController.h"
#include "framework/scenes/SceneLoader.h"
#include "tests/support/GameTest.h"

namespace {

class WashingTest : public GameTest {
 protected:
  static Vec2 Dot(int index) { return PlaceOf("point_" + std::to_string(index)); }
  static bool RubbedInTheMiddle(const std::string& name) {
    const auto pixels = PixelTexture::Of(*Find<SpriteRenderer>(name));
    // Rubbing makes pixels transparent, so an alpha of 0 in the middle means that the finger or
    // sponge has passed there.
    return pixels->Get(pixels->size() / 2).a == 0;
  }
  // Measured straight from the first point to the last. A rope not yet drawn has no points and
  // counts as 0.
  static float RopeLength(int index) {
    const auto& ends = Find<Polyline>("rope_" + std::to_string(index))->points;
    return ends.empty() ? 0 : glm::distance(ends.front(), ends.back());
  }

  void BeginDots(int mode) {
    StartAt("mini_game11", [mode] { Store::Set("LVLMode", mode); });
    // A fixed wait and not a condition: the dots are expected to take touches after 8 s.
    StepSeconds(8);
  }
  void TapAllDots() {
    // Goes up from dot 0, because a tap on any but the next dot is ignored.
    for (int dot = 0; dot < 10; ++dot) Tap(Dot(dot));
  }
};

TEST_F(WashingTest, OnlyTheSpongeWashesAndItIsHeardOnlyOnTheFish) {
  StartAt("mini_game8");
  WaitForClearScreen();
  Tap(MiddleOf("Mud"));
  EXPECT_FALSE(RubbedInTheMiddle("Mud"));

  const Vec2 rest = PlaceOf("Sponge");
  Press(rest);
  DragTo(MiddleOf("Mud"));
  EXPECT_TRUE(RubbedInTheMiddle("Mud"));
  EXPECT_TRUE(AudioController::IsSoundPlaying("clean"));
  // The finger is still down, so the sound must stop because the sponge has left the fish and not
  // because it was let go.
  DragTo(rest);
  EXPECT_FALSE(AudioController::IsSoundPlaying("clean"));
}

TEST_F(WashingTest, TheSpongeIsLargeAndWithinReachOnEachShapeOfScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(testing::Message() << "at " << screen.x);
    StartAt("mini_game8", [&] { Screen::Resize(screen); });
    ExpectEasyToTouch(Find("Sponge"));
    ExpectWithinReach(Find("Sponge"));
    ExpectClearOfThePauseButton(Find("Sponge"));
  }
}

TEST_F(WashingTest, TheSpongeStaysWithinReachWhereverTheFingerTakesIt) {
  StartAt("mini_game8");
  WaitForClearScreen();
  Press(PlaceOf("Sponge"));
  // The last pixel in the corner, as far out as a finger can drag the sponge.
  DragTo(Vec2(Screen::Size()) - Vec2(1));
  Release();
  StepSeconds(1);
  ExpectWithinReach(Find("Sponge"));
  ExpectClearOfThePauseButton(Find("Sponge"));

  Press(PlaceOf("Sponge"));
  DragTo(MiddleOf("Mud"));
  EXPECT_TRUE(RubbedInTheMiddle("Mud"));
}

TEST_F(WashingTest, TapsJoinOnlyTheNextDot) {
  BeginDots(1);
  // Dot 1 comes too early, dot 0 starts the rope, and dot 2 is out of turn, so rope 0 has no
  // length until dot 1 is tapped again.
  Tap(Dot(1));
  Tap(Dot(0));
  Tap(Dot(2));
  EXPECT_EQ(RopeLength(0), 0);
  Tap(Dot(1));
  EXPECT_GT(RopeLength(0), 1);
  EXPECT_EQ(RopeLength(1), 0);
}

TEST_F(WashingTest, OneDragJoinsSeveralDotsAndALooseRopeGoesBack) {
  BeginDots(0);
  Press(Dot(0));
  // Dot 7 does not follow dot 2, so rope 2 only trails after the finger and shrinks back to
  // nothing on release, while rope 1 stays.
  for (const int dot : {1, 2, 7}) DragTo(Dot(dot));
  EXPECT_GT(RopeLength(2), 1);
  Release();
  EXPECT_GT(RopeLength(1), 1);
  EXPECT_EQ(RopeLength(2), 0);
  Press(Dot(2));
  DragTo(Dot(3));
  Release();
  EXPECT_GT(RopeLength(2), 1);
}

TEST_F(WashingTest, RemindersEndWithTheDotsAndTheCoralYieldsAMomentLater) {
  const auto reminders = [this] { return Heard("tb-60") + Heard("tb-61") + Heard("tb-62"); };
  BeginDots(1);
  ASSERT_TRUE(StepUntil([&] { return reminders() == 2; }, 20));
  TapAllDots();
  EXPECT_GT(RopeLength(9), 1);
  // Tapped straight after the last dot, when the coral does not yield yet; the same tap works
  // after the wait.
  Tap(MiddleOf("Coral"));
  StepSeconds(15);
  EXPECT_EQ(reminders(), 2);
  EXPECT_FALSE(RubbedInTheMiddle("Coral"));
  Tap(MiddleOf("Coral"));
  EXPECT_TRUE(RubbedInTheMiddle("Coral"));
}

TEST_F(WashingTest, LeavingInTheMiddleAndComingBackStartsClean) {
  BeginDots(1);
  TapAllDots();
  // The coral yields only a moment after the last dot, so the press below would otherwise do
  // nothing.
  StepSeconds(2.1);
  Press(MiddleOf("Coral"));
  SceneLoader::SwitchToScene(Scenes::mini_game8);
  ASSERT_TRUE(PlayUntilScene("mini_game8"));
  // A short tb-72 may end, and bring tb-73, while the old scene fades out; nothing of it follows into the new one.
  const int reminders = Heard("tb-73");
  // The finger was held down through the change of scene; letting go now must not wake anything of
  // the old one.
  Release();
  StepSeconds(5);
  EXPECT_EQ(Heard("tb-73"), reminders);
  EXPECT_FALSE(AudioController::IsSoundPlaying("Parysa_risovanie"));

  SceneLoader::SwitchToScene(Scenes::mini_game11);
  ASSERT_TRUE(PlayUntilScene("mini_game11"));
  EXPECT_FALSE(RubbedInTheMiddle("Coral"));
  EXPECT_EQ(RopeLength(0), 0);
}

}  // namespace
