/*
 * Plays the fishing game mini_game14 by casting at points given relative to the ship. SetUp starts
 * the scene and clears the lake before each test; Put then adds a fish and Cast taps the water.
 * ReadyToCast tells when the hook is back, so tests wait for it before judging a catch or casting
 * again. Others steer the ship with its buttons or let the clock run out. The data test at the end
 * loads altered scenes and expects a complaint in the log.
 */
#include "engine/effects/ParticleEmitter.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/minigames/action/fishing/FishData.h"
#include "game/minigames/action/fishing/TumkaControllMG14.h"
#include "game/story/steps/Steps.h"
#include "tests/support/GameTest.h"

namespace {

/// The gold-fishing game with an empty lake, into which a test puts fish that keep still.
class GoldFishingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The episode that follows is not this game's business.
    WriteContent("scenes/Scene56.yaml", "objects: {Camera: {Camera: {}}}");
    // The replacement for the next scene has been written by now, so it is in place whenever the
    // game ends.
    StartAt("mini_game14");
    WaitForClearScreen();
    for (const Handle<FishData>& fish : World::FindAll<FishData>()) fish->object().Destroy();
    StepSeconds(0.1);
  }

  static Handle<TumkaControllMG14> Game() { return World::Find<TumkaControllMG14>(); }
  static float ShipX() { return Find("Voyage")->position().x; }
  static bool Ready() { return Game()->ReadyToCast(); }
  static std::string Count() { return Find<Text>("Count")->text; }
  /// 0 while the ship faces left, and 180 while it faces right.
  static float Heading() { return std::abs(Find("Heading")->localAngles().y); }

  // The offset is measured from the ship's x and from y = 0, not from the ship's own height. Cast
  // uses the same measure, so equal offsets put the hook on the fish.
  static Handle<Object> Put(const std::string& kind, Vec2 offset) {
    const Handle<Object> fish = Template::Find("props/fishing/fish/" + kind).Instantiate();
    fish->SetPosition(Vec2(ShipX(), 0) + offset);
    return fish;
  }
  void Cast(Vec2 offset) { Tap(Camera::Main()->WorldToScreen(Vec2(ShipX(), 0) + offset)); }
  void Catch(const std::string& kind) {
    Put(kind, {-4, -1.5F});
    Cast({-4, -1.5F});
    ASSERT_TRUE(StepUntil(Ready));
  }
  int HeardAnyOf(std::initializer_list<const char*> clips) const {
    int count = 0;
    for (const char* clip : clips) count += Heard(clip);
    return count;
  }
};

TEST_F(GoldFishingTest, OnlyGoldFishAreCountedAndTheFifthEndsTheGame) {
  const Handle<Object> puffer = Put("puffer", {-4, -1.5F});
  Cast({-4, -1.5F});
  ASSERT_TRUE(StepUntil(Ready));
  EXPECT_FALSE(puffer->active()) << "it went into the bucket";
  // One of the three lines is said for a catch, so the sum must be 1 whichever is chosen.
  EXPECT_EQ(HeardAnyOf({"tb-85", "tb-86", "tb-87"}), 1);
  EXPECT_EQ(Heard("gold"), 0);
  EXPECT_EQ(Count(), "0/5");

  const Handle<Object> gold = Put("goldfish", {-4, -1.5F});
  Cast({-4, -1.5F});
  // The second "Catch" is the goldfish's, after the puffer's. Stopping here, before the hook is
  // back, lets the glitter be checked while the fish is still being reeled in.
  ASSERT_TRUE(StepUntil([&] { return Heard("Catch") == 2; }));
  EXPECT_FALSE(gold->GetBeneath<ParticleEmitter>()->enabled()) << "a caught fish stops glittering";
  ASSERT_TRUE(StepUntil(Ready));
  EXPECT_EQ(HeardAnyOf({"tb-79", "tb-80", "tb-81"}), 1);
  EXPECT_EQ(Heard("gold"), 1);
  EXPECT_EQ(Count(), "1/5");

  // Four more after the one already counted make the five that end the game.
  for (int more = 0; more < 4; ++more) Catch("goldfish");
  EXPECT_EQ(Count(), "5/5");
  EXPECT_TRUE(PlayUntilScene("Scene56", 3));
}

TEST_F(GoldFishingTest, AFishHalfOffTheEdgeIsNotCaughtOnAnyScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    Screen::Resize(screen);
    StepSeconds(0.1);
    for (const bool right : {true, false}) {
      const Rect view = Camera::Main()->View();
      const Vec2 edge(right ? view.max.x : view.min.x, -1.5F);
      // Put adds the ship's x again, so it is taken off here and the fish's position lies exactly
      // on the edge. With the edge at 8 and the ship at 2, the offset is 6 and the fish lands at
      // 8.
      const Handle<Object> gold = Put("goldfish", edge - Vec2(ShipX(), 0));
      // The tap goes 0.05 inside the view on either side: 7.95 for a right edge at 8, -7.95 for a
      // left edge at -8.
      Tap(Camera::Main()->WorldToScreen(edge - Vec2(right ? 0.05F : -0.05F, 0)));
      ASSERT_TRUE(StepUntil(Ready));
      EXPECT_EQ(Heard("Catch"), 0);
      EXPECT_TRUE(gold->active());
      // A fish left here could be hooked in a later round or by the last catch.
      gold->Destroy();
    }
  }
  Catch("goldfish");
  EXPECT_EQ(Count(), "1/5") << "one wholly in view is caught";
}

TEST_F(GoldFishingTest, WithNoInputItWaitsForItsTimeAndThenGoesOn) {
  // The game must still be running after 239 s and be over within 3 s more.
  StepSeconds(239);
  EXPECT_EQ(visited.back(), "mini_game14");
  EXPECT_EQ(Count(), "0/5");
  EXPECT_TRUE(PlayUntilScene("Scene56", 3));
}

TEST_F(GoldFishingTest, SheTurnsToATouchOnHerOtherSideOnly) {
  Cast({-3, -2});  // She faces the way that the ship sails, which is left.
  EXPECT_EQ(Find("Tumka")->localAngles().y, 0);
  ASSERT_TRUE(StepUntil(Ready));
  Cast({3, -2});
  EXPECT_EQ(Find("Tumka")->localAngles().y, 180);
}

TEST_F(GoldFishingTest, TheButtonsAndALiftedFingerDoNothingWhileACastIsOut) {
  const Vec2 east = Camera::Main()->WorldToScreen(Vec2(Find("SailEast")->position()));
  Cast({-3, -2});
  StepSeconds(0.5);
  // Read while the cast is already out and the ship stands still, which is why it can be compared
  // exactly below.
  const float x = ShipX();
  Press(east);
  StepSeconds(0.5);
  Release();
  Cast({-3, -2});
  StepSeconds(0.5);
  EXPECT_EQ(ShipX(), x) << "the ship waits for the hook";
  EXPECT_EQ(Heading(), 0);
  ASSERT_TRUE(StepUntil(Ready, 5));
  EXPECT_EQ(Heard("Whip"), 1) << "no second cast started over the first";

  Press(east);
  StepSeconds(1);
  EXPECT_FALSE(Ready()) << "no casting while the ship is steered";
  // Holding the button for one second moves the ship about 2.5 units. The next second runs without
  // a finger, and passing 3 units shows that she keeps sailing.
  EXPECT_NEAR(ShipX(), x + 2.5F, 0.2F);
  EXPECT_EQ(Heading(), 180);
  Release();
  EXPECT_TRUE(Ready());
  StepSeconds(1);
  EXPECT_GT(ShipX(), x + 3) << "it sails on the way it was steered";
  EXPECT_EQ(Heard("Whip"), 1) << "a press on a button casts nothing";
}

TEST_F(GoldFishingTest, TheButtonsAreEasyToTouchAtEveryShape) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    Screen::Resize(screen);
    for (const char* button : {"SailWest", "SailEast"}) {
      ExpectEasyToTouch(Find(button));
      ExpectWithinReach(Find(button));
      ExpectWholeInView(Find(button));
      ExpectClearOfThePauseButton(Find(button));
    }
  }
}

TEST_F(GoldFishingTest, TheShipTurnsAtTheEndOnceTheCastThatIsOutIsBack) {
  // It meets the turning mark half a unit before the end, and would turn 4 s later.
  ASSERT_TRUE(StepUntil([] { return ShipX() < -9.5F; }, 20));
  // The cast goes out 2 s after the mark and is still out 2.5 s later, at 4.5 s, when the turn is
  // already overdue. The heading must stay at 0 until the hook is back and show 180 within a
  // second after that.
  StepSeconds(2);
  Cast({3, -2});
  StepSeconds(2.5);
  EXPECT_FALSE(Ready());
  EXPECT_EQ(Heading(), 0);
  ASSERT_TRUE(StepUntil(Ready, 1));
  StepSeconds(1);
  EXPECT_EQ(Heading(), 180);
  // Being back on this side of the mark shows that she sails away from the end and has not merely
  // turned her picture.
  EXPECT_GT(ShipX(), -9.5F);
  EXPECT_EQ(Logged("startMove"), 1);
}

}  // namespace

namespace {

using GoldFishingDataTest = GameTest;

TEST_F(GoldFishingDataTest, AShipThatWouldTurnTwiceOrAGameThatWouldEndAtOnceIsRefused) {
  for (const char* change :
       {"WestTurn: {BorderDetector: {gameController: Tumka}}", "./Tumka: {TumkaControllMG14: {timeBeforeFinish: 0}}"}) {
    SCOPED_TRACE(change);
    StartWith(std::string("use: scenes/minigames/mini_game14\nobjects: {") + change + "}");
    // Each altered scene breaks one rule, so just one of the two messages may appear, and once.
    EXPECT_EQ(Logged("exactly one BorderDetector") + Logged("timeBeforeFinish and countMaxGold"), 1);
  }
}

}  // namespace
