/*
 * Plays the kitchen scenes by touch, with tapping in easy mode and dragging in hard mode. Begin
 * stores the mode as the scene starts and waits until the screen is clear. Progress is then read
 * from the controller's current stage, the sounds heard and the scenes visited. Some tests set the
 * stage or call a part directly, to reach one moment without playing up to it.
 */
#include <random>

#include "engine/device/Store.h"
#include "game/minigames/kitchen/apple_pie/ApplePart.h"
#include "game/minigames/kitchen/apple_pie/MoveObjects.h"
#include "game/minigames/kitchen/apple_pie/PeelApples.h"
#include "tests/support/GameTest.h"

namespace {

using enum KitchenController::Stages;

class ApplePieTest : public GameTest {
 protected:
  void Begin(const std::string& scene, bool easy) {
    StartAt(scene, [easy] { Store::Set("LVLMode", easy ? 1 : 0); });
    WaitForClearScreen();
  }

  static KitchenController::Stages Stage() { return KitchenController::instance()->current_stage; }
  static Vec2 On(const std::string& name) {
    return Camera::Main()->WorldToScreen(Find<Collider>(name)->Bounds().centre());
  }
  bool WaitFor(const std::string& name) {
    return StepUntil([&] { return Find<MoveObjects>(name)->waiting(); });
  }

  /// Quick taps all over the screen below the pause button, heeding nobody.
  bool HammerUntil(const std::function<bool()>& done, int taps) {
    std::uniform_real_distribution<float> across(0, 1280), up(0, 590);
    // The condition is asked before each tap and once more after the last, so a goal reached by
    // the final tap still counts.
    for (int tap = 0; tap < taps && !done(); ++tap) {
      Press({across(chance), up(chance)});
      Step(4);
      Release();
    }
    return done();
  }

  // The fixed seed gives each test the same taps on every run; a second HammerUntil in one test
  // goes on with the sequence.
  std::mt19937 chance{1};
};

TEST_F(ApplePieTest, AnAppleTappedInFlightIsCountedOnce) {
  Begin("mini_game4", true);
  ASSERT_TRUE(WaitFor("Apple1"));
  // On() looks the apple up anew for each tap, so the later ones follow it through the air.
  for (int tap = 0; tap < 4; ++tap) Tap(On("Apple1"));
  Tap(On("Apple2"));
  StepSeconds(6);
  EXPECT_EQ(Heard("hop"), 2);
  EXPECT_EQ(Stage(), stage_1);
}

TEST_F(ApplePieTest, InHardModeTapsDoNothingAndAnAppleLetGoOfGoesBack) {
  Begin("mini_game4", false);
  ASSERT_TRUE(WaitFor("Apple1"));
  const Vec2 home = On("Apple1");
  Press(home);
  DragTo(home + Vec2(0, 150));
  Release();
  StepSeconds(2.1);
  EXPECT_LT(glm::distance(On("Apple1"), home), 1);
  EXPECT_FALSE(HammerUntil([] { return Find("InBowl1")->active(); }, 300));

  Begin("mini_game4_2", false);
  EXPECT_FALSE(HammerUntil([&] { return Heard("pop") > 0; }, 300));
  Begin("mini_game4_3", false);
  EXPECT_FALSE(HammerUntil([&] { return Heard("pie_roll") > 0; }, 300));
}

TEST_F(ApplePieTest, AFallingCurlCountsOnceAndLatePeelIsNoSlicedApple) {
  Begin("mini_game4", true);
  Find("Apple2")->SetActive(false);
  Find("Peeled2")->SetActive(true);
  Find<ApplePart>("Peeling")->Activeted();
  Step(5);
  Press(On("Peeled2/Skin5"));
  StepSeconds(0.2);
  // Aims at the curl again on each of the 50 frames, so that the finger stays on it while it
  // falls.
  for (int frame = 0; frame < 50; ++frame) DragTo(On("Peeled2/Skin5/Curl"), 1);
  Release();
  EXPECT_EQ(Heard("pie_peel"), 1);

  KitchenController::instance()->current_stage = stage_6;
  // Late calls from the peeling must not move a stage that is already past it.
  for (int curl = 0; curl < 18; ++curl) Find<PeelApples>("Peeled1")->NextParts();
  Step(3);
  EXPECT_EQ(Stage(), stage_6);
}

TEST_F(ApplePieTest, AChildWhoTapsFastAndEverywhereBakesThePie) {
  Begin("mini_game4", true);
  ASSERT_TRUE(HammerUntil([&] { return visited.back() == "mini_game4_2"; }, 20000));
  EXPECT_TRUE(HammerUntil([&] { return visited.back() == "Scene4F"; }, 8000));
}

TEST_F(ApplePieTest, LeavingHalfWayAndComingBackStartsClean) {
  Begin("mini_game4", true);
  ASSERT_TRUE(HammerUntil([] { return Stage() == stage_7; }, 15000));
  SwitchTo(Scenes::mini_game4_2);
  ASSERT_TRUE(PlayUntilScene("mini_game4_2"));
  WaitForClearScreen();
  StepSeconds(1);
  SwitchTo(Scenes::mini_game4);
  ASSERT_TRUE(PlayUntilScene("mini_game4"));
  // The stage reached before leaving must not carry over, or the tap below would count towards the
  // wrong step.
  EXPECT_EQ(Stage(), DoNothing);
  ASSERT_TRUE(WaitFor("Apple1"));
  Tap(On("Apple1"));
  StepSeconds(10);
  EXPECT_EQ(Stage(), stage_1);
}

}  // namespace
