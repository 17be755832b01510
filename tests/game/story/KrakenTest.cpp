/*
 * Runs two story scripts on small stages written as YAML and judges them by the sounds that play
 * and by Mary's animator. Each StepUntil carries on from the frame where the last one stopped, so
 * a chain of waits checks the order of events as well as the events themselves. The number passed
 * with a wait is its time limit, and the swim's length goes into each message so that a failure
 * names its case.
 */
#include "engine/animation/Animator.h"
#include "framework/audio/AudioControllerBase.h"
#include "tests/support/GameTest.h"

namespace {

using KrakenTest = GameTest;

/// The big kraken's scene with Mary swimming as slowly as `seconds` make her: at 8 she is in the water only after
/// the whale has begun his line that follows her leap.
std::string Rising(float seconds) {
  return R"(objects:
  Camera: {Camera: {size: 5}}
  Flag: {use: sets/parts/flag}
  Whale: {use: cast/whale, at: [4, -3]}
  Kraken: {use: story/kraken/kraken, at: [8, -12]}
  Mary: {use: cast/mary, at: [0, 0], objects: {InSea: {active: false}}}
  Up: {at: [8, -3]}
  After: {at: [9, -3]}
  Leap: {at: [1, 2]}
  Splash: {at: [2, -3]}
  Off: {at: [8, -3]}
  Riders: {at: [2, 0]}
  Director:
    Scene106Controller:
      mainCamera: Camera
      cameraPoints: [Up, After, Leap, Splash]
      ridersShot: Riders
      whale: Whale
      realKraken: Kraken
      realKrakenAnimator: Kraken
      realKrakenPath: [Up, After]
      mary: Mary
      maryInSea: Mary/InSea
      marySwimTime: )" +
         std::to_string(seconds) + R"(
      maryPath: [Leap, Splash, Off]
      pirates: []
      easeMaryJump: Linear
      jellyRoger: Flag)";
}

TEST_F(KrakenTest, MaryStartsToSwimWhereSheLandsAndIsStillHeardIfSheLandsAfterTheWhaleSpeaks) {
  struct Case {
    float seconds;
    bool stillSplashing;
  };
  // With 4 seconds she lands before md-24 is heard and has stopped splashing by kr-2. With 8 she
  // lands while md-24 plays and still splashes when kr-2 begins.
  for (const Case& swim : {Case{4, false}, Case{8, true}}) {
    StartWith(Rising(swim.seconds));
    const auto mary = Find<Animator>("Mary");
    const auto splashing = [] { return AudioControllerBase::IsSoundPlaying("mary_swim"); };
    ASSERT_TRUE(StepUntil([] { return AudioControllerBase::IsSoundPlaying("am-153"); }, 40)) << swim.seconds;
    EXPECT_FALSE(Find("Mary/InSea")->active()) << swim.seconds;
    const auto state = [&] { return std::string(mary->Current().name); };
    ASSERT_TRUE(StepUntil([&] { return state() == "leaping"; }, 10)) << swim.seconds;
    // Taken on the first frame of the leap, so a splash started together with the jump fails here.
    EXPECT_FALSE(splashing()) << "she leaps before she is in the water";

    ASSERT_TRUE(StepUntil(splashing, 30)) << swim.seconds;
    EXPECT_TRUE(Find("Mary/InSea")->active());
    EXPECT_EQ(state(), "walking") << "in the water she swims";
    EXPECT_TRUE(mary->GetBool("WalkBool"));
    EXPECT_EQ(AudioControllerBase::IsSoundPlaying("md-24"), swim.stillSplashing) << swim.seconds;
    ASSERT_TRUE(StepUntil([] { return AudioControllerBase::IsSoundPlaying("kr-2"); }, 20)) << swim.seconds;
    EXPECT_EQ(splashing(), swim.stillSplashing) << swim.seconds;
  }
}

TEST_F(KrakenTest, MaryScoldsAndHerCrewsNoiseStartsEvenWithNobodyToClamour) {
  // The script ends by going to Scene105, so a nearly empty one is written for it to arrive in.
  WriteContent("scenes/Scene105.yaml", "objects: {Camera: {}}");
  StartWith(R"(objects:
  Camera: {Camera: {size: 5}}
  Mary: {use: cast/mary}
  Director: {Scene104Controller: {mainCamera: Camera, pirates: [], marry: Mary, soundFxPirats: pirates_clamor}})");
  ASSERT_TRUE(StepUntil([] { return AudioControllerBase::IsSoundPlaying("am-152"); }, 2));
  EXPECT_TRUE(Find<Animator>("Mary")->GetBool("AngryTalkBool"));
  EXPECT_TRUE(PlayUntilScene("Scene105", 20));
  // Counted after the scene has changed, so a second start at any point of the run would show.
  EXPECT_EQ(Heard("pirates_clamor"), 1);
}

}  // namespace
