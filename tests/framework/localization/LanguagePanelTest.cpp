#include "framework/audio/AudioControllerBase.h"
#include "framework/localization/Languages.h"
#include "tests/framework/PanelTest.h"

namespace {

class LanguagePanelTest : public PanelTest {
 protected:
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
  EXPECT_FALSE(Find<Toggle>("English")->on());
  EXPECT_EQ(Find<Image>("Current")->sprite->name, "Polish");
  EXPECT_THAT(Words(), testing::AllOf(testing::HasSubstr("Język: Polski"), testing::HasSubstr("Chcesz"),
                                      testing::HasSubstr("Ahoy")));

  TapOn("Sound");
  EXPECT_TRUE(AudioControllerBase::IsMuted());
}

TEST_F(LanguagePanelTest, TheDrawerTakesItsFlagsOutOfReachAndBringsThemBack) {
  OpenSettings();
  const Vec2 flag = UiEvents::ScreenPoint(*Find("Russian"));
  for (const Language expected : {Language::English, Language::Russian}) {
    TapOn("Current");
    Settle();
    Tap(flag);
    Settle();
    EXPECT_EQ(Languages::GetLanguage(), expected);
  }
}

TEST_F(LanguagePanelTest, OnlyAChoiceThatExistsIsOffered) {
  WriteContent("resources/ProjectSettings.yaml", "available_languages: [English, Russian]");
  OpenSettings();
  EXPECT_TRUE(Find("Russian")->active());
  EXPECT_FALSE(Find("Polish")->active());
  WriteContent("resources/ProjectSettings.yaml", "available_languages: [English]");
  OpenSettings();
  EXPECT_FALSE(Find("Languages")->active());
}

}  // namespace
