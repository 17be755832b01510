/*
 * Drives the rating dialogue as a player meets it: a game is left for the map, the rating scene
 * may come in between, and the buttons tapped there decide where the player goes next. The outcome
 * is read from the scene arrived at, the counters in the store and the pages that the host was
 * asked to open. The counters add up over several visits, so tests that expect the offers to end
 * repeat FinishThePie and then try once more.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/outreach/rateme/RateMeModule.h"
#include "tests/framework/ads/TabletTest.h"

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class RateMeTest : public TabletTest {
 protected:
  /// Leaves the apple pie for the map, well after the last offer, and answers where that led.
  std::string FinishThePie() {
    // The wait outlasts the minute that must pass between two offers, so a refusal after it has
    // another cause.
    GoTo("mini_game4");
    StepSeconds(66);
    return GoTo("MapScene");
  }

  /// Closed, negative and positive.
  static std::vector<int> Counters() {
    return {Store::GetInt("RateMeModule:closed"), Store::GetInt("RateMeModule:negative"),
            Store::GetInt("RateMeModule:positive")};
  }

  static bool Lit(std::string_view star) { return Find<Image>(star)->color.a == 1; }
};

TEST_F(RateMeTest, AGoodRatingOpensTheStoreGoesOnAndIsNeverAskedForAgain) {
  Start();
  ASSERT_EQ(FinishThePie(), "RateMeScene");
  EXPECT_TRUE(RateMeModule::IsSpeaking());
  TapOn("Star4");
  // The lit row runs from the first star to the tapped one, so both its ends and the first star
  // beyond it are checked.
  EXPECT_TRUE(Lit("Star1") && Lit("Star4") && !Lit("Star5"));
  StepSeconds(1.1);
  EXPECT_EQ(Arrive(), "MapScene");
  EXPECT_THAT(host.opened, ElementsAre("market://details?id=com.tolbo.tumka&referrer=utm_source%3DOpenSelf"
                                       "%26utm_medium%3Dvyx_referral"));
  EXPECT_THAT(Counters(), ElementsAre(0, 0, 1));
  EXPECT_EQ(FinishThePie(), "MapScene");
}

TEST_F(RateMeTest, ThreeClosesEndTheOffers) {
  Start();
  for (int time = 0; time < 3; ++time) {
    ASSERT_EQ(FinishThePie(), "RateMeScene");
    // Neither a rating that was taken back nor a second tap may count later.
    TapOn("Star5");
    TapOn("Star1");
    TapOn("Board/Close");
    RateMeModule::OnClosed();
    EXPECT_EQ(Arrive(), "MapScene");
  }
  // Each round closes twice, once by tap and once by call, yet three rounds give 3 and not 6.
  EXPECT_THAT(Counters(), ElementsAre(3, 0, 0));
  EXPECT_EQ(FinishThePie(), "MapScene");
}

TEST_F(RateMeTest, TwoPoorRatingsEndTheOffersAndOpenNothing) {
  Start();
  for (int time = 0; time < 2; ++time) {
    ASSERT_EQ(FinishThePie(), "RateMeScene");
    TapOn("Rate");
    TapOn("Star2");
    // Two stars alone do not leave the scene. The first tap on Rate came before any star and
    // counts for nothing, so each round adds one negative rating, not two.
    EXPECT_EQ(Arrive(), "RateMeScene");
    TapOn("Rate");
    EXPECT_EQ(Arrive(), "MapScene");
    GoTo("mini_game8");
    EXPECT_EQ(GoTo("MapScene"), "MapScene") << "too soon after the last";
  }
  EXPECT_THAT(Counters(), ElementsAre(0, 2, 0));
  EXPECT_EQ(FinishThePie(), "MapScene");
  EXPECT_TRUE(host.opened.empty());
}

TEST_F(RateMeTest, IsNotOfferedOffline) {
  Device::EditProfile().reachability = Reachability::None;
  Start();
  EXPECT_EQ(FinishThePie(), "MapScene");
}

TEST_F(RateMeTest, WithNoOfferWaitingBothWaysOutLeadToTheFirstScene) {
  for (const auto& [device, pages] : {std::pair{"ios", 1U}, {"desktop", 0U}}) {
    RestartOn(device);
    Start();
    // The pages are counted for each device, so those opened earlier must go first.
    host.opened.clear();
    for (const char* button : {"Board/Close", "Star5"}) {
      LoadScene("RateMeScene");
      TapOn(button);
      StepSeconds(1.1);
      EXPECT_EQ(Arrive(), "MainMenu") << device;
    }
    const auto store = testing::StartsWith("https://tolbo7001002004.links.example/?link=");
    // Only the five stars on ios open a page. On the desktop the list is empty, and the same tap
    // logs the missing store instead.
    EXPECT_THAT(host.opened, AllOf(SizeIs(pages), Each(store))) << device;
  }
  EXPECT_EQ(Logged("no store to rate the application in"), 1);
}

TEST_F(RateMeTest, AsAPanelItLeavesTheSceneAloneAndWaitsAMinuteBeforeItComesAgain) {
  Start();
  GoTo("Scene1");
  ASSERT_TRUE(RateMeModule::ShowDialogue(true, false, false));
  Step();
  TapOn("Board/Close");
  EXPECT_EQ(Arrive(), "Scene1");
  EXPECT_FALSE(Find("RateMeCanvas")->active());
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
  StepSeconds(60);
  EXPECT_TRUE(RateMeModule::ShowDialogue(true, false, false));
}

TEST_F(RateMeTest, WordsAndVoiceFallBackOnRussianOrEnglish) {
  // The lines try the parser: a second colon belongs to the text, a lone \r ends a line as \r\n
  // does, and some lines lack a name or a colon.
  WriteContent("resources/RateMeModuleRes/RateMeText.txt",
               "English:Stars: how many?\r\nRussian:Звёзды\rFrench:Étoiles\n:Nobody\nGerman\nElvish:Elen");
  // Text and voice fall back separately: French has words but borrows the English voice, while
  // Polish has a voice but borrows the English words.
  for (const auto& [language, text, clip] : {std::tuple{"Ukrainian", "Звёзды", "rateme_Russian"},
                                             {"French", "Étoiles", "rateme_English"},
                                             {"German", "Stars: how many?", "rateme_English"},
                                             {"Polish", "Stars: how many?", "rateme_Polish"}}) {
    options.language = language;
    Restart();
    EXPECT_EQ(RateMeModule::GetLocalisedText(), text);
    EXPECT_EQ(RateMeModule::GetLocalisedAudio()->name(), clip);
  }

  // The language is still Polish from the last round. With no English line to fall back on, the
  // question stays empty.
  WriteContent("resources/RateMeModuleRes/RateMeText.txt", "");
  Restart();
  LoadScene("RateMeScene");
  EXPECT_EQ(Find<Text>("Question")->text, "");
  EXPECT_EQ(Logged("no text in Polish or in English"), 1);
}

}  // namespace
