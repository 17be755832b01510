/*
 * Runs the chase scene with settings laid over its director, and follows it through the game's
 * level, its failure flag and its level-change flag. Most tests empty both obstacle pools, so that
 * the run reaches its level changes without a tap. Waits are given in seconds and bracket the
 * moment at which something must happen, so a change to the pace of the game moves them too.
 */
#include "engine/core/Time.h"
#include "engine/device/Store.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "game/minigames/action/chase/BackGroundControllerMG5.h"
#include "game/minigames/action/chase/MiniGame5ControllerUpdate.h"
#include "game/minigames/action/chase/MoveCameraBehindPlayer.h"
#include "game/toolkit/tutorials/Finger.h"
#include "tests/support/GameTest.h"

namespace ChaseRunner {
namespace {

class ChaseTest : public GameTest {
 protected:
  /// `changes` are laid over the director.
  void Begin(const std::string& changes = "{}") {
    StartWith("{use: scenes/minigames/mini_game5_update, objects: {Director: " + changes + "}}",
              [] { Store::Set("LVLMode", 1); });
  }
  void BeginWithoutObstacles() {
    Begin("{TargetGeneratorMG5New: {targetsFirstLevelDown: [], targetsFirstLevelUp: []}}");
  }
  static Handle<MiniGame5ControllerUpdate> Game() { return World::Find<MiniGame5ControllerUpdate>(); }
  static bool HoldingOn() { return Find("HoldOn")->active(); }
  void TapTimes(int taps) {
    for (int tap = 0; tap < taps; ++tap) Tap({300, 300});
  }
};

TEST_F(ChaseTest, FourQuickTapsFreeHerFromEitherKindOfObstacleAndALoneObstacleIsNotRepeated) {
  // One pool holds a single kind and the other is empty, so each pass can meet just that obstacle.
  for (const std::string pool : {"targetsFirstLevelDown: [Pail], targetsFirstLevelUp: []",
                                 "targetsFirstLevelDown: [], targetsFirstLevelUp: [HungSack]"}) {
    SCOPED_TRACE(pool);
    Begin("{TargetGeneratorMG5New: {" + pool + "}}");
    ASSERT_TRUE(StepUntil(HoldingOn));
    TapTimes(3);
    EXPECT_TRUE(Game()->GetIsTumkaFail());
    TapTimes(1);
    EXPECT_FALSE(Game()->GetIsTumkaFail());

    // False is the good answer here: 12 seconds go by without a second failure.
    EXPECT_FALSE(StepUntil([] { return Game()->GetIsTumkaFail(); }, 12));
    EXPECT_TRUE(Find("Dog")->active() && Find("Leopard")->active());
    EXPECT_FALSE(Find("Dust")->active());
  }
}

TEST_F(ChaseTest, TheThirdRunOverAHoleFindsItMended) {
  BeginWithoutObstacles();
  // Level 1 and then 0 again is one fall. After two of them the third run stays on level 1 until
  // the sign to hold on appears.
  for (int fall = 0; fall < 2; ++fall) {
    ASSERT_TRUE(StepUntil([] { return Game()->GetLevel() == 1; }));
    ASSERT_TRUE(StepUntil([] { return Game()->GetLevel() == 0; }, 17));
    StepSeconds(8);
    for (const char* name : {"Runner", "Dog", "Leopard"}) EXPECT_NEAR(Find(name)->position().y, kFloorHeights[0], 0.1);
    EXPECT_FALSE(Game()->GetIsChangeLevel());
  }
  ASSERT_TRUE(StepUntil(HoldingOn));
  EXPECT_EQ(Game()->GetLevel(), 1);
  StepSeconds(2.2);
  EXPECT_TRUE(Camera::Main()->View().Contains(Vec2(World::Find<Finger>()->object().position())));
}

TEST_F(ChaseTest, AFollowerKeepsToTheRunnerOnlyWhileTheLevelChanges) {
  StartWith(R"(
use: scenes/minigames/mini_game5_update
objects:
  Director: {TargetGeneratorMG5New: {targetsFirstLevelDown: [], targetsFirstLevelUp: []}}
  Follower: {MoveCameraBehindPlayer: {mainScript: Director, player: Runner}}
)",
            [] { Store::Set("LVLMode", 1); });
  ASSERT_TRUE(StepUntil([] { return Game()->GetIsChangeLevel(); }));
  const auto follower = Find<MoveCameraBehindPlayer>("Follower");
  follower->Run(follower->StartMoveBehindPlayer());
  const Handle<Object> runner = Find("Runner");
  const auto apart = [&] { return glm::distance(runner->position(), follower->object().position()); };
  // Past x = 2 the runner has clearly moved: a follower left at x = 0 would be over 2 units away,
  // against the 0.15 allowed.
  ASSERT_TRUE(StepUntil([&] { return runner->position().x > 2; }, 20));
  EXPECT_LT(apart(), 0.15) << "at most a physics step behind";

  ASSERT_TRUE(StepUntil([] { return !Game()->GetIsChangeLevel(); }, 20));
  const Vec3 left = follower->object().position();
  // Pushes the runner 3 units off, so a follower that still kept to her would have to move.
  runner->SetPosition(left + Vec3(3, 0, 0));
  StepSeconds(0.5);
  EXPECT_EQ(follower->object().position(), left);
}

// Two steps of the killed run and two of the new one make the four after which the obstacles stop, 5.5 s later.
TEST_F(ChaseTest, ARunThatIsStartedOverGoesOnCountingTheStepsOfTheRunBefore) {
  BeginWithoutObstacles();
  StepSeconds(13);
  const auto scenery = World::Find<BackGroundControllerMG5>();
  scenery->KillAllTweensInBackGround();
  scenery->MoveBackGround(0);
  // The change comes 17 to 18 s after the restart. Less the 5.5 s, that leaves about 12 s for two
  // steps, or 6 s each. A count begun afresh would need four steps, about 24 s, before the 5.5 s.
  StepSeconds(17);
  EXPECT_FALSE(Game()->GetIsChangeLevel());
  StepSeconds(1);
  EXPECT_TRUE(Game()->GetIsChangeLevel());
}

TEST_F(ChaseTest, LeftAloneItEndsAfterFourMinutesAndGivesTheTimeScaleBack) {
  WriteContent("scenes/Scene21.yaml", "objects: {}");
  Begin("{MiniGame5ControllerUpdate: {gameSpeed: 2}}");
  // At double speed the 240 s of the game pass in about 120 s of stepping, hence a limit of 130
  // beside a clock that reads about 242.
  ASSERT_TRUE(PlayUntilScene("Scene21", 130));
  EXPECT_NEAR(Time::Now(), 242, 3) << "and the last shout is heard out";
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace ChaseRunner
