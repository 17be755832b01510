/*
 * Checks the pause of the game and the panels and keys tied to it. PauseManager stops time, sound
 * and running tweens together, and the tests reach it directly, through the application's own
 * pause, and through a panel in a staged scene. Panels animate, so the tests wait a few tenths of
 * a second before they look at the result or tap again.
 */
#include "engine/audio/Listener.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "engine/tween/Motions.h"
#include "framework/ads/AdsInterop.h"
#include "framework/core/KeyListener.h"
#include "framework/core/PauseManager.h"
#include "framework/core/PausePanel.h"
#include "framework/core/QualitySettingsMenu.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "tests/framework/PanelTest.h"

namespace {

class PauseTest : public PanelTest {
 protected:
  PauseTest() { StartWith(); }

  // The panel text is spliced in as one more component of Hud, so it has to fit on one line at
  // that indentation.
  void StagePanel(const std::string& panel) {
    ASSERT_TRUE(Stage(R"(
objects:
  Hud:
    UiCanvas: {}
    )" + panel + R"(
    objects:
      Pause: {use: ui/corner_button, Vyx.PauseButton: {pause: true}}
      Blocker: {use: ui/blocker}
      Board: {use: ui/frame}
)"));
  }
};

TEST_F(PauseTest, StopsTimeAndSoundAndResumesOnlyTheTweensThatItStopped) {
  const Tween running = After(100, {});
  const Tween frozen = After(100, {});
  frozen.Pause();
  PauseManager::SetPause(true);
  // The second call must not take the tweens it finds stopped for ones that were stopped before,
  // or running would not resume. Pauses do not add up either: one toggle ends both.
  PauseManager::SetPause(true);
  EXPECT_TRUE(Listener::Paused());
  EXPECT_FALSE(running.playing());

  // Other code may set the scale during a pause; within a few frames it is 0 again.
  Time::SetScale(1);
  Step(3);
  EXPECT_EQ(Time::Scale(), 0);

  PauseManager::TogglePause();
  Step(3);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Listener::Paused());
  EXPECT_TRUE(running.playing());
  EXPECT_FALSE(frozen.playing());
}

TEST_F(PauseTest, FollowsTheApplicationUnlessThePlayerPausedOrAnAdShows) {
  // Answers whether the game was paused while the application was away, and whether it still is
  // after the return.
  const auto trip = [&] {
    engine->SetPaused(true);
    const bool away = PauseManager::IsPaused();
    engine->SetPaused(false);
    return std::pair(away, PauseManager::IsPaused());
  };
  EXPECT_EQ(trip(), std::pair(true, false));
  AdsInterop::SetFullscreenAdVisible(true);
  EXPECT_EQ(trip(), std::pair(false, false));
  AdsInterop::SetFullscreenAdVisible(false);
  PauseManager::SetPause(true);
  EXPECT_EQ(trip(), std::pair(true, true));
}

TEST_F(PauseTest, ThePanelFollowsThePauseAndEndsItWithItsScene) {
  StagePanel("PausePanel: {pannel: Board, blocker: Blocker}");
  EXPECT_FALSE(Find("Board")->active());
  TapOn("Pause");
  TapBackdrop();
  EXPECT_TRUE(PauseManager::IsPaused()) << "a tap while it grows is ignored";
  StepSeconds(0.3);
  EXPECT_EQ(Find("Board")->localScale().x, 1);
  TapBackdrop();
  StepSeconds(0.3);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_FALSE(Find("Blocker")->active());

  PressKey("Escape");
  EXPECT_TRUE(Find("Board")->active());
  // Replaces the scene while the panel is open. Without an end to the pause, time would stand
  // still in the next scene.
  Stage("objects: {}");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PauseTest, AWarningClosesADialogueOrHidesItForTheTime) {
  for (const bool closes : {true, false}) {
    StagePanel(
        fmt::format("DialoguePanel: {{pannel: Board, blocker: Blocker, contains_external_links: true, "
                    "disable_on_overlap_view: {}}}",
                    closes));
    Find<DialoguePanel>("Hud")->TogglePannel();
    WarningPanel::Show(false, true);
    StepSeconds(0.3);
    EXPECT_FALSE(Find("Board")->active());
    WarningPanel::Hide();
    StepSeconds(0.6);
    EXPECT_EQ(Find("Board")->active(), !closes);
  }
}

TEST_F(PauseTest, OnlyWatchedKeysAreToldOfAndNoneDuringATransition) {
  std::string heard;
  KeyListener::AddKey("Q", [&](const std::string& key) { heard += key; });
  // W is not watched and leaves no trace, while Escape is reported without having been added. The
  // later Q comes after its removal, and the last Escape falls into the transition.
  for (const char* key : {"Q", "W", "Escape"}) PressKey(key);
  KeyListener::RemoveKey("Q");
  PressKey("Q");
  SceneLoaderBase::SimulateTransition(Callback<>(), Callback<>());
  PressKey("Escape");
  EXPECT_EQ(heard, "QEscape");
}

TEST_F(PauseTest, TheQualityMenuStopsAtItsEndsAndAppliesItsChoiceOnClosing) {
  RestartOn("android");
  StartWith(R"(
objects:
  Menu:
    UiCanvas: {}
    QualitySettingsMenu: {levelName: Name, fillProgress: Bar, increaseLevel: More, decreaseLevel: Less}
    objects:
      Name: {Text: {}}
      Bar: {UiRect: {}}
      More: {use: ui/button, UiRect: {offset: [200, 0]}, PointerClickHandler: {}}
      Less: {use: ui/button, UiRect: {offset: [-200, 0]}, PointerClickHandler: {}}
)");
  // From level 2, More leads to 3 and the second More stays there; two times Less then gives 1.
  // Without the stop at the end it would be 2. The bar shows 1 of 3, and the choice is stored at
  // once, but the profile keeps 2 until the menu is closed.
  for (const char* button : {"More", "More", "Less", "Less"}) TapOn(button);
  EXPECT_EQ(Find<Text>("Name")->text, "Medium");
  EXPECT_FLOAT_EQ(Find<UiRect>("Bar")->anchor.max.x, 1.F / 3);
  EXPECT_EQ(Store::GetInt("QualitySettingsLevel"), 1);
  EXPECT_EQ(Device::Profile().qualityLevel, 2);
  Find("Menu")->SetActive(false);
  EXPECT_EQ(Device::Profile().qualityLevel, 1);
}

}  // namespace
