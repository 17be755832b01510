/*
 * Plays the fountain game mini_game7 by tapping the water and reading the fill of the gauge. Begin
 * gets past the introduction, and the tests then keep the gauge up, fill it or let it run dry to
 * reach the win, the loss and the pause.
 */
#include "framework/audio/AudioController.h"
#include "framework/core/PauseManager.h"
#include "game/minigames/action/fountain/Main.h"
#include "tests/support/GameTest.h"

namespace {

class FountainTest : public GameTest {
 protected:
  void Begin() {
    StartAt("mini_game7");
    WaitForClearScreen();
    // This pat comes during the introduction and must not open the game; only afterwards is the
    // gauge awaited.
    Pat();
    ASSERT_EQ(Heard("tb-59"), 0) << "the game opens after the introduction";
    ASSERT_TRUE(StepUntil([] { return Find("Gauge")->active(); }));
  }

  static Vec2 OnTheWater() { return MiddleOf("ParticleFontain"); }
  static float Gauge() { return Find<Image>("Level")->fill(); }
  void Pat(int times = 1) {
    for (int pat = 0; pat < times; ++pat) Tap(OnTheWater());
  }
  int HeardOf(std::initializer_list<int> numbers) const {
    int count = 0;
    for (const int number : numbers) count += Heard("tb-" + std::to_string(number));
    return count;
  }
};

TEST_F(FountainTest, APressCountsOnceAndNotAtAllBesideTheWaterOrInThePause) {
  Begin();
  Tap({5, 5});
  Press(OnTheWater());
  StepSeconds(1);
  Release();
  // One counted press and a second of draining give 0.75 + 0.075 - 0.15 = 0.675. A second counted
  // touch would give 0.75, outside the tolerance.
  EXPECT_NEAR(Gauge(), 0.75F + 0.075F - 0.15F, 0.03F);

  const float before = Gauge();
  PauseManager::SetPause(true);
  Pat(6);
  StepSeconds(6);
  EXPECT_EQ(Gauge(), before);
  PauseManager::SetPause(false);
  StepSeconds(1);
  EXPECT_LT(Gauge(), before);
}

TEST_F(FountainTest, WinningStopsTheHintsAndTheWaterForGood) {
  Begin();
  // Patting only below 0.6 keeps the game undecided until a hint is heard, so the win that follows
  // comes while a hint may still be playing.
  while (HeardOf({60, 61, 62}) == 0) {
    if (Gauge() < 0.6F) Pat();
    Step();
  }
  Pat(12);
  EXPECT_TRUE(StepUntil([&] { return HeardOf({63, 64, 65}) == 1; })) << "once the hint has been said";
  for (const char* hint : {"tb-60", "tb-61", "tb-62"}) EXPECT_FALSE(AudioController::IsSoundPlaying(hint));

  ASSERT_TRUE(StepUntil([] { return Find("Island/bung")->active(); }));
  StepSeconds(1.8);
  // Resuming from a pause must not start the stopped water or its sound again.
  PauseManager::SetPause(true);
  PauseManager::SetPause(false);
  EXPECT_FALSE(Find<ParticleEmitter>("ParticleFontain")->playing());
  EXPECT_EQ(Find<AudioSource>("Gush")->volume, 0);
  EXPECT_EQ(HeardOf({60, 61, 62}), 1);
}

TEST_F(FountainTest, AfterTheLossTapsDoNothingAndTheMapFollows) {
  Begin();
  Pat();
  ASSERT_TRUE(StepUntil([&] { return Heard("tb-23") > 0; }, 7));
  Pat(20);
  EXPECT_EQ(Gauge(), 0);
  ASSERT_TRUE(PlayUntilScene("MapScene", 7));
  EXPECT_EQ(HeardOf({60, 61, 62, 63, 64, 65}), 0);
}

}  // namespace
