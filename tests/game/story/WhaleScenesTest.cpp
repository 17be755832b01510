/*
 * Checks the tune that Scene37_2 plays through its own AudioSource, and Tumka's walk to a point
 * and back.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/scenes/SceneLoader.h"
#include "game/ProjectScripts/Map/GameSettings.h"
#include "game/story/whale/TolboWalk.h"
#include "game/toolkit/scenekit/PauseButton.h"
#include "tests/support/GameTest.h"

namespace {

class WhaleScenesTest : public GameTest {
 protected:
  // Runs the given objects under the name of MainMenu and returns once the screen is clear, so a
  // test's seconds do not include the fade.
  void Stage(const std::string& scene) {
    WriteContent("scenes/MainMenu.yaml", scene);
    StartAt("MainMenu");
    WaitForClearScreen();
  }
};

TEST_F(WhaleScenesTest, OwnTuneReplacesTheLastAndIsMutedByPauseOrSettings) {
  Stage("objects: {}");
  AudioControllerBase::PlayMusic("map");
  SceneLoader::SwitchToScene(Scenes::Scene37_2);
  StepSeconds(3);
  const auto tune = Find<AudioSource>("Backmusic");
  EXPECT_TRUE(tune->playing());
  EXPECT_FALSE(AudioControllerBase::IsSoundPlaying("map"));

  for (const bool sounds : {true, false}) {
    GameSettings::EnableSounds(sounds);
    for (const bool paused : {true, false}) {
      // The toggle flips the state, so the inner loop must go paused first and then unpaused; each
      // round then leaves the game running for the next.
      Find<PauseButton>("PauseButton")->PauseToggle();
      StepSeconds(0.1);
      EXPECT_EQ(tune->mute, paused || !sounds) << "sounds " << sounds << ", paused " << paused;
    }
  }
}

TEST_F(WhaleScenesTest, AWalkThatIsCalledOffStillEndsWhereItBegan) {
  Stage(R"(objects:
  Far: {at: [4, 0]}
  Tumka: {use: cast/tumka, at: [1, 0], TolboWalk: {StoryPosition: Far, WalkingSideDelay: 1}})");
  const auto walk = Find<TolboWalk>("Tumka");
  const auto tumka = Find("Tumka");
  // Go has not been set yet, so entering the point must not move her.
  walk->EnterPoint();
  StepSeconds(0.5);
  EXPECT_EQ(tumka->position().x, 1);

  walk->Go = true;
  walk->EnterPoint();
  StepSeconds(2.5);
  // Called off on the way out, she still reaches 4, waits out the delay of 1 second and returns to
  // 1, facing as she did at first.
  walk->Go = false;
  EXPECT_TRUE(StepUntil([&] { return tumka->position().x == 4; }, 1));
  StepSeconds(2.5);
  EXPECT_EQ(tumka->position().x, 1);
  EXPECT_EQ(tumka->localScale().x, 1);
}

}  // namespace
