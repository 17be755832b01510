#include "tests/support/GameTest.h"

#include "app/Launch.h"
#include "engine/audio/Listener.h"
#include "engine/device/Store.h"

void GameTest::StartAt(const std::string& scene, const std::function<void()>& prepare) {
  constexpr double kLongestStartUp = 10;
  Store::Save();
  options.firstScene = scene;
  Restart();
  heard.clear();
  visited.clear();
  Listener::ClipStarted().Add([this](const SoundClip& clip) { heard.push_back(clip.name()); });
  World::ActiveSceneChanged().Add([this](const std::string& name) { visited.push_back(name); });
  if (prepare) prepare();
  if (!engine->Start(kStartUpScene) || !PlayUntilScene(scene, kLongestStartUp)) {
    throw std::runtime_error("the game did not start at " + scene);
  }
}

void GameTest::StartWith(const std::string& yaml, const std::function<void()>& prepare) {
  WriteContent("scenes/Stage.yaml", yaml);
  StartAt("Stage", prepare);
  WaitForClearScreen();
}

bool GameTest::PlayUntilScene(const std::string& scene, double seconds) {
  return StepUntil([&] { return World::ActiveScene().name() == scene; }, seconds);
}

void GameTest::WaitForClearScreen() {
  EXPECT_TRUE(StepUntil([] { return !World::Find("ServiceCanvas/FadeScreen"); })) << "the screen stays dark";
}

int GameTest::Heard(const std::string& clip) const { return static_cast<int>(std::ranges::count(heard, clip)); }
