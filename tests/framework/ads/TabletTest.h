#pragma once

#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "engine/resources/Content.h"
#include "engine/ui/UiEvents.h"
#include "framework/ads/AdsManager.h"
#include "framework/scenes/SceneLoader.h"
#include "tests/support/EngineTest.h"

/// The whole framework on a tablet, with the game's scenes left empty.
class TabletTest : public EngineTest {
 protected:
  TabletTest() { RestartOn("android"); }

  /// Runs the start-up until the main menu shows.
  void Start() {
    Empty("MainMenu");
    ASSERT_TRUE(engine->Start("InitScene"));
    Step(2);
    Arrive();
  }

  /// The same, and on until every kind of ad is ready.
  void StartWithAds() {
    Start();
    ASSERT_TRUE(StepUntil(&AdsManager::IsInterstitialReady));
  }

  /// Begins a transition.
  void LeaveFor(const std::string& scene) {
    Empty(scene);
    SceneLoader::SwitchToScene(scene);
  }

  /// Waits for the end of the transition, and answers where it led.
  std::string Arrive() {
    EXPECT_TRUE(StepUntil([] { return !SceneLoader::IsLoadingLevel(); }));
    StepSeconds(1);
    return World::ActiveScene().name();
  }

  std::string GoTo(const std::string& scene) {
    LeaveFor(scene);
    return Arrive();
  }

  void TapOn(std::string_view object) { Tap(UiEvents::ScreenPoint(*Find(object))); }

 private:
  void Empty(const std::string& scene) const {
    const std::vector<std::string> files = Content::List("scenes");
    const auto real = std::ranges::find(files, scene, &FileStem);
    WriteContent(real != files.end() ? *real : "scenes/" + scene + ".yaml", "objects: {}");
  }
};
