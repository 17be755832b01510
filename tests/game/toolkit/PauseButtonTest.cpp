/*
 * Checks that pausing stops the clock, animation and sound together, and that every way out of the
 * pause brings them back. The fixture writes two small scenes, starts in the one with the pause
 * panel and works it through taps and the back key. The tests then compare positions, sound
 * channels and the current scene before and after.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Listener.h"
#include "engine/core/Time.h"
#include "engine/tween/Motions.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/scenes/SceneLoader.h"
#include "game/toolkit/scenekit/PauseButton.h"
#include "tests/support/GameTest.h"

namespace {

class PauseButtonTest : public GameTest {
 protected:
  // The map scene can be empty because it only has to be a place to arrive at. Waiting for a clear
  // screen keeps the opening transition from getting in the way of the first tap.
  PauseButtonTest() {
    WriteContent("scenes/MapScene.yaml", "objects: {}");
    WriteContent("scenes/MainMenu.yaml", R"(
use: ui/pause
objects:
  Tumka: {use: cast/tumka}
  Radio: {AudioSource: {}, AudioSourseSoundController: {PauseButtonScript: PauseButton, SoundsSources: [Radio]}})");
    StartAt("MainMenu");
    WaitForClearScreen();
  }

  bool AwaitScene(Scenes scene) {
    return StepUntil([&] { return SceneLoader::GetCurrentScene() == scene && !SceneLoader::IsLoadingLevel(); }, 5);
  }
  // The wait after the tap gives the panel time to open or close before anything is checked.
  void Click(std::string_view name) {
    Tap(UiEvents::ScreenPoint(*Find(name)));
    StepSeconds(0.3);
  }
  // Either the clock or the listener is enough to count as paused, so a false result proves that
  // both were released.
  static bool Paused() { return Time::Scale() == 0 || Listener::Paused(); }
};

TEST_F(PauseButtonTest, EverythingStandsStillAndGoesOnFromThere) {
  // One unit a second, so x can be read as seconds, like the other two parts of progress.
  Move(Find("Tumka"), {100, 0}, 100).Eased(Ease::Linear);
  AudioControllerBase::PlayMusic("map");
  const auto progress = [&] {
    const auto music = std::ranges::find_if(sound.channels, [](const SoundChannel& one) { return one.loop; });
    const StateInfo pose = Find<Animator>("Tumka")->Current();
    return Vec3(Find("Tumka")->position().x, pose.progress * pose.length, music->position);
  };

  Click("PauseButton");
  const Vec3 before = progress();
  StepSeconds(3);
  EXPECT_TRUE(Find<PauseButton>("PauseButton")->Pause());
  EXPECT_EQ(progress(), before);

  Click("ResumeButton");
  // Click lets 0.3 seconds pass after the tap, so each of the three values should have grown by
  // about that much and must not have jumped over the pause.
  EXPECT_LT(glm::distance(progress() - before, Vec3(0.3)), 0.1);
  EXPECT_FALSE(Find("PausePanel")->active());
}

TEST_F(PauseButtonTest, TheBackKeyTogglesAndATapBesideThePanelCloses) {
  // The last round leaves the panel open for the tap that follows. By then it has been up for 0.3
  // seconds, so the tap counts.
  for (const bool paused : {true, false, true}) {
    PressKey("Escape");
    Tap({5, 5});  // Too early to count.
    StepSeconds(0.3);
    EXPECT_EQ(Paused(), paused);
  }
  Tap({5, 5});
  EXPECT_FALSE(Paused());
}

TEST_F(PauseButtonTest, LeavingAPausedSceneArrivesRunningAndAudible) {
  // Restart comes first because it loads the menu again with its buttons, while the map scene has
  // none.
  for (const auto& [button, scene] : {std::pair("RestartButton", Scenes::MainMenu), {"MapButton", Scenes::MapScene}}) {
    const Handle<Object> tumka = Find("Tumka");
    WaitForClearScreen();
    Click("PauseButton");
    Click(button);
    ASSERT_TRUE(AwaitScene(scene)) << button;
    // Restarting leads to the same scene, so the scene's name alone proves nothing. The dead
    // handle shows that the old objects were really replaced.
    EXPECT_FALSE(tumka);
    EXPECT_FALSE(Paused());
    AudioControllerBase::PlayVoice("tb-1");
    Step();
    // A voice could be given a channel and still be silent, so the channel must also be unpaused
    // and have some gain.
    EXPECT_TRUE(std::ranges::any_of(sound.channels, [](const SoundChannel& one) {
      return one.clip->name() == "tb-1" && !one.paused && one.gain > 0;
    }));
  }
}

TEST_F(PauseButtonTest, ASourceThatAsksIsMutedWhileThePanelShows) {
  const auto muted = [] { return Find<AudioSource>("Radio")->mute; };
  EXPECT_FALSE(muted());
  Click("PauseButton");
  EXPECT_TRUE(muted());
  Click("ResumeButton");
  EXPECT_FALSE(muted());
}

TEST_F(PauseButtonTest, TheSoundCanBeSwitchedOffAndOn) {
  Click("PauseButton");
  for (const bool muted : {true, false}) {
    Click("SoundToggle");
    EXPECT_EQ(AudioControllerBase::IsMuted(), muted);
    EXPECT_EQ(Find("SoundOff")->active(), muted);
  }
}

}  // namespace
