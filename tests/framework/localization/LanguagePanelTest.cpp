/*
 * Checks the ways a player picks a language, through the flags in the settings and through the
 * separate drawer, and what changes on screen with it. Each test starts the game with the scene
 * parts it needs, taps objects by name and lets the movement settle before looking. Two of them
 * write the project settings first, because the offered languages are read from there.
 */
#include "framework/audio/AudioControllerBase.h"
#include "framework/core/DialoguePanel.h"
#include "framework/localization/Languages.h"
#include "tests/framework/PanelTest.h"

namespace {

class LanguagePanelTest : public PanelTest {
 protected:
  // Adds one text whose key is in the tables and one whose key is not, so a change of language can
  // be seen to replace the first and to leave "Ahoy" alone.
  void OpenSettings() {
    StartWith(R"(
use: ui/settings
objects:
  Known: {Text: {}, LanguageTextKey: {text_key: quit_dialogue}}
  Unknown: {Text: {text: Ahoy}, LanguageTextKey: {text_key: greeting}}
)");
    TapOn("SettingsButton");
    Settle();
  }
};

TEST_F(LanguagePanelTest, AFlagChangesTheLanguageAndAllThatShowsIt) {
  OpenSettings();
  EXPECT_TRUE(Find<Toggle>("English")->on());
  TapOn("Polish");
  Settle();
  EXPECT_EQ(Languages::GetLanguage(), Language::Polish);
  // The flags exclude each other: choosing one has to switch the former one off.
  EXPECT_FALSE(Find<Toggle>("English")->on());
  EXPECT_THAT(Words(), testing::AllOf(testing::HasSubstr("Język: Polski"), testing::HasSubstr("Chcesz"),
                                      testing::HasSubstr("Ahoy")));

  TapOn("Sound");
  EXPECT_TRUE(AudioControllerBase::IsMuted());
}

TEST_F(LanguagePanelTest, TheSettingsShowEachLanguageOnce) {
  OpenSettings();
  for (const std::string language : {"English", "Russian", "Polish"}) {
    // Counts over all images of the scene, not just those of the panel, so a flag shown a second
    // time anywhere is noticed.
    const auto shown = std::ranges::count_if(World::FindAll<Image>(), [&](const Handle<Image>& image) {
      return image->sprite && image->sprite->name == language;
    });
    EXPECT_EQ(shown, 1) << language;
  }
}

TEST_F(LanguagePanelTest, TheBackKeyClosesTheSettingsBeforeItAsksToQuit) {
  StartWith("use: [ui/quit, ui/settings]");
  TapOn("SettingsButton");
  Settle();
  // The first press belongs to the open settings and must not raise the quit question as well;
  // only the second one does.
  PressKey("Escape");
  Settle();
  EXPECT_FALSE(Find<DialoguePanel>("Settings")->isVisible());
  EXPECT_EQ(WarningsUp(), 0);
  PressKey("Escape");
  Settle();
  EXPECT_EQ(WarningsUp(), 1);
}

TEST_F(LanguagePanelTest, TheDrawerTakesItsFlagsOutOfReachAndBringsThemBack) {
  StartWith("objects: {Canvas: {UiCanvas: {}, objects: {Languages: {use: ui/languages}}}}");
  TapOn("Current");
  Settle();
  // Kept while the flag can be reached. After the second tap on Current a tap on this same spot
  // must no longer choose Polish; asking for the point at that time would follow the flag to
  // wherever it has moved.
  const Vec2 polish = UiEvents::ScreenPoint(*Find("Polish"));
  TapOn("Russian");
  Settle();
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
  TapOn("Current");
  Settle();
  Tap(polish);
  Settle();
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
  EXPECT_EQ(Find<Image>("Current")->sprite->name, "Russian");
}

TEST_F(LanguagePanelTest, OnlyAChoiceThatExistsIsOffered) {
  WriteContent("resources/ProjectSettings.yaml", "available_languages: [English, Russian]");
  OpenSettings();
  EXPECT_TRUE(Find("Russian")->active());
  EXPECT_FALSE(Find("Polish")->active());
  WriteContent("resources/ProjectSettings.yaml", "available_languages: [English]");
  OpenSettings();
  // With a single language there is nothing to choose, so the whole group is hidden and not just
  // the other flags.
  EXPECT_FALSE(Find("Languages")->active());
}

}  // namespace
