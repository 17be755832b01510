/*
 * Plays the main menu by tapping its objects: choosing a difficulty, going to the map and back,
 * and jumping to scenes through a hidden chooser. Results are judged by the scene that opens and
 * by what the store and the settings hold afterwards. OpenMenu starts the menu afresh and waits
 * until the screen is clear, so that taps reach it, and OpenChooser builds on it. Other tests
 * change language and sound through the settings directly, or damage the stored difficulty on the
 * disk before it is read.
 */
#include "engine/device/Store.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/UiEvents.h"
#include "framework/audio/Common.h"
#include "framework/outreach/AnalyticsManager.h"
#include "game/ProjectScripts/Map/GameSettings.h"
#include "game/toolkit/scenekit/Constants.h"
#include "tests/support/GameTest.h"

namespace {

class MenuTest : public GameTest {
 protected:
  void OpenMenu() {
    StartAt("MainMenu");
    WaitForClearScreen();
  }

  void TapOn(const std::string& path, int times = 1) {
    // The place is worked out anew for each tap, so an object that moves in between is still hit.
    for (int tap = 0; tap < times; ++tap) Tap(UiEvents::ScreenPoint(*Find(path)) + Vec2(0, 10));
  }

  void OpenChooser() {
    OpenMenu();
    // Fourteen taps must do nothing, and only the fifteenth opens the chooser.
    TapOn("LighthouseIsle", 14);
    EXPECT_FALSE(Find("LevelChooser")->active());
    TapOn("LighthouseIsle");
    Step();
  }
};

TEST_F(MenuTest, EachModeIsStoredAndLeadsToTheMap) {
  for (const auto& [button, stored, reported] : {std::tuple{"Easy", 1, 2}, {"Hard", 0, 5}}) {
    OpenMenu();
    TapOn(button);
    EXPECT_TRUE(PlayUntilScene("MapScene", 3));
    // Hard is stored as 0, so the default of -1 is needed to tell it from a choice that was never
    // stored.
    EXPECT_EQ(Store::GetInt("LVLMode", -1), stored);
    EXPECT_EQ(AnalyticsManager::game_mode(), reported);
    EXPECT_EQ(Heard("GameBackground"), 1);
    EXPECT_EQ(Heard("map"), 1);
  }
}

TEST_F(MenuTest, AStoredDifficultyThatIsNeitherGivesWayToTheGoodCopyThenToNone) {
  for (const char* stored : {"\"1\"", "0.5", "2", "-5", "1e300"}) {
    for (const bool withGoodCopy : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", stored, withGoodCopy ? "with a good copy" : "alone"));
      Restart();
      // Clears away the good copy of the round before, which would otherwise rescue the round that
      // is meant to have none. The files are put in place after the restart and before the first
      // read of the store.
      files.Remove(data.path());
      data.Write("settings.json", fmt::format(R"({{"LVLMode": {}, "scenes_games_complete": 4}})", stored));
      if (withGoodCopy) data.Write("settings.json.good", R"({"LVLMode": 1})");
      EXPECT_EQ(EasyMode(), withGoodCopy);
      EXPECT_EQ(Store::Has("LVLMode"), withGoodCopy);
      // Only the damaged value is given up: the progress beside it stays, although the good copy
      // does not hold it.
      EXPECT_EQ(Store::GetInt("scenes_games_complete"), 4);
      EXPECT_EQ(Logged("settings.json holds LVLMode = "), 1);
    }
  }
}

TEST_F(MenuTest, NobodyOnTheBeachIsCutByTheEdgeOnAnyScreen) {
  for (const Pixels& screen : kEveryShape) {
    SCOPED_TRACE(screen.x);
    StartAt("MainMenu", [&] { Screen::Resize(screen); });
    // Through a whole breath of the dances, which swing arms and tails out.
    for (int moment = 0; moment < 10; ++moment) {
      // Ten looks a quarter of a second apart cover 2.5 seconds of movement.
      StepSeconds(0.25);
      for (const char* who : {"Tumka", "Papa", "Mary", "Parrot", "Chest", "Pig", "Cat", "Giraffe", "Lion"})
        ExpectWhollyInOrOutOfView(Find(who));
    }
  }
}

TEST_F(MenuTest, TheMapLeadsBackByItsButtonAndByTheBackKey) {
  for (const bool byKey : {false, true}) {
    StartAt("MapScene");
    WaitForClearScreen();
    byKey ? PressKey("Escape") : TapOn("Home");
    EXPECT_TRUE(PlayUntilScene("MainMenu", 3)) << byKey;
  }
}

TEST_F(MenuTest, TheTitleFollowsTheLanguage) {
  OpenMenu();
  for (const auto& [language, sprite] : {std::pair{Language::Russian, "words-ru"}, {Language::English, "words"}}) {
    // The title has to change in the open menu, without a restart.
    GameSettings::SetCurrentLang(language);
    StepSeconds(1);
    EXPECT_EQ(Find<SpriteRenderer>("Title/words")->sprite->name, sprite);
  }
}

TEST_F(MenuTest, OneSwitchSilencesEverythingAndIsRemembered) {
  OpenMenu();
  GameSettings::EnableMusic(false);
  GameSettings::SetMusicVol(0.25F);
  Step(2);
  OpenMenu();
  EXPECT_FALSE(GameSettings::IsSoundsEnabled());
  // The switch is named after music but mutes the voices too. The volumes are kept apart from it:
  // music stays at 0.25 while silent, and sounds keep their full 1.
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::VOICE).IsMuted());
  EXPECT_EQ(GameSettings::GetMusicVol(), 0.25F);
  EXPECT_EQ(GameSettings::GetSoundsVol(), 1);
}

TEST_F(MenuTest, TheHiddenChooserJumpsToScenes) {
  struct Case {
    std::string page, button, scene;
    int level;
  };
  // A button that stores no level leaves the one before.
  for (const Case& test : {Case{"Earlier", "Scene10", "Scene10_1", 10},
                           {"Earlier", "Scene8_Main", "Scene10", 10},
                           {"Earlier", "Scene37", "Scene37_2", 13},
                           {"Later", "Scene45", "Scene45", 13},
                           {"Later", "WhaleWash", "NewAdsDemo", 13},
                           {"Later", "Scratch", "EmptySceneMode", 13},
                           {"Later", "TinVane", "testScene", 13},
                           {"Later", "OldRopeRace", "mini_game3", 13}}) {
    // The button and its scene often differ in name, and an empty scene under the expected name is
    // enough to arrive in.
    WriteContent("scenes/" + test.scene + ".yaml", "objects: {}");
    OpenChooser();
    TapOn(test.page);
    TapOn("LevelChooser/" + test.button);
    EXPECT_TRUE(PlayUntilScene(test.scene, 3)) << test.button;
    // The rows depend on their order: Scene10 stores 10, Scene37 stores 13, and the rows after
    // each of them expect that number to remain.
    EXPECT_EQ(Store::GetInt("Level"), test.level) << test.button;
  }
}

TEST_F(MenuTest, TheChoosersHomeButtonForgetsOnlyTheDifficulty) {
  OpenChooser();
  // Both values are stored after the chooser has opened, so that the button alone can be what
  // removes one of them.
  Store::Set("LVLMode", 1);
  Store::Set("scenes_games_complete", 4);
  TapOn("LevelChooser/Home");
  StepSeconds(2);
  EXPECT_FALSE(Find("LevelChooser")->active());
  EXPECT_FALSE(Store::Has("LVLMode"));
  EXPECT_EQ(Store::GetInt("scenes_games_complete"), 4);
}

}  // namespace
