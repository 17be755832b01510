/*
 * Checks when interstitials and rewarded ads appear, and that the callbacks of whoever asked come
 * in the right order. Tests hand out callbacks made by Note, show or await an ad, close it through
 * its button, and compare the collected notes. The device profile decides whether ads work, so it
 * is edited before the start. Scene changes matter as well, because a transition can be held up
 * until an ad is closed.
 */
#include "engine/core/Time.h"
#include "engine/device/Plugins.h"
#include "framework/ads/ManagerGoogle.h"
#include "tests/framework/ads/TabletTest.h"

using testing::ElementsAre;

namespace {

class FullScreenAdTest : public TabletTest {
 protected:
  static bool AdIsUp() { return static_cast<bool>(World::Find("FullScreenAd")); }

  // The callback writes into this fixture when it runs, so notes shows the order of the calls and
  // not the order in which they were made.
  Callback<> Note(const std::string& what) {
    return [this, what] { notes.push_back(what); };
  }

  bool AskForReward() { return AdsManager::TryShowRewardedVideoAd(Note("success"), Note("fail")); }

  void CloseAd() {
    TapOn("FullScreenAd/Close");
    // Callbacks and the return of the scene are checked after these two frames, not straight after
    // the tap.
    Step(2);
  }

  std::vector<std::string> notes;
};

TEST_F(FullScreenAdTest, FromTheThirdStageOnATransitionWaitsForAnInterstitial) {
  StartWithAds();
  Store::Set("scenes_games_complete", 2);
  GoTo("Scene1");
  EXPECT_EQ(GoTo("MapScene"), "MapScene");
  Store::Set("scenes_games_complete", 3);
  // Even with three stages complete, leaving MapScene goes straight on; leaving Scene1 below does
  // not.
  EXPECT_EQ(GoTo("Scene1"), "Scene1");

  LeaveFor("Scene2");
  // Time alone does not end the wait: after 20 seconds the old scene is still active, until the ad
  // is closed.
  StepSeconds(20);
  EXPECT_TRUE(AdIsUp());
  EXPECT_EQ(World::ActiveScene().name(), "Scene1");
  // Set before the ad closes, so that the next transition falls within the interval and passes
  // without an ad.
  Device::plugins().ads().settings().interstitialInterval = 10;
  CloseAd();
  EXPECT_EQ(Arrive(), "Scene2");
  EXPECT_EQ(GoTo("Scene3"), "Scene3") << "within the interval";
}

TEST_F(FullScreenAdTest, AFailedInterstitialLetsTheTransitionGoOn) {
  Device::EditProfile().ads.failing = {AdKind::Interstitial};
  StartWithAds();
  GoTo("Scene1");
  // Raised after the first transition, so that just the second one asks for an ad.
  Store::Set("scenes_games_complete", 3);
  AdsManager::OnInterstitialClosed().Add(Note("closed"));
  EXPECT_EQ(GoTo("Scene2"), "Scene2");
  EXPECT_EQ(Logged("Interstitial Ad Failed to Show"), 1);
  // A failed ad still announces that it closed, and the transition relies on that to go on.
  EXPECT_THAT(notes, ElementsAre("closed"));
}

TEST_F(FullScreenAdTest, WithoutAManagerEveryShowEndsOnALaterFrame) {
  Device::EditProfile().ads.failsToStart = true;
  Start();
  // Goes past the fifth second, when the manager would otherwise appear.
  StepSeconds(6);
  EXPECT_EQ(Logged("failed to start"), 1);

  EXPECT_FALSE(AskForReward());
  // The refusal is returned at once, but the fail callback must not run inside the call. It comes
  // in a later frame, before the transition ends.
  EXPECT_THAT(notes, ElementsAre());
  SceneLoader::SimulateTransition(Note("went on"), true);
  Arrive();
  EXPECT_THAT(notes, ElementsAre("fail", "went on"));
}

TEST_F(FullScreenAdTest, TheRewardIsGivenOnlyForWatchingToTheEndAlsoInAPause) {
  StartWithAds();
  // Game time stands still from here on, so the ad has to count its seconds by another clock.
  Time::SetScale(0);
  AdsManager::OnRewardedComplete().Add(Note("complete"));
  AdsManager::OnRewardedClosed().Add(Note("closed"));

  EXPECT_TRUE(AskForReward());
  // Just one full-screen ad can be up, so this is refused while the rewarded one shows.
  EXPECT_FALSE(AdsManager::Show(AdKind::Interstitial));
  StepSeconds(4);
  PressKey("Escape");
  StepSeconds(1);
  // Four seconds are too few, so leaving with Escape fails and OnRewardedComplete stays silent.
  // The exchange empties notes for the second try, where six seconds are enough.
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("fail", "closed"));
  EXPECT_FALSE(AdsManager::IsInterstitialReady()) << "the interval has begun anew";

  EXPECT_TRUE(AskForReward());
  StepSeconds(6);
  CloseAd();
  EXPECT_THAT(notes, ElementsAre("success", "complete", "closed"));
  EXPECT_FALSE(AdIsUp() || AdsInterop::isFullscreenAdVisible());
}

TEST_F(FullScreenAdTest, ARewardAskedForDuringAnInterstitialFollowsIt) {
  StartWithAds();
  AdsManager::ShowInterstitial();
  // The request is accepted although an ad is up, and success comes after that ad is closed.
  EXPECT_TRUE(AskForReward());
  EXPECT_EQ(Logged("already displayed"), 1);
  CloseAd();
  EXPECT_THAT(notes, ElementsAre("success"));
}

TEST_F(FullScreenAdTest, TheServiceLearnsOfPrivacyKindsAndMuting) {
  StartWithAds();
  // A reference, so the checks further down see what the calls in between have changed.
  const AdSettings& settings = Device::plugins().ads().settings();
  EXPECT_EQ(settings.userConsent, AdSettings::Consent::Denied);
  EXPECT_EQ(settings.ccpaStatus, AdSettings::CcpaStatus::OptOutSale);

  AdsInterop::SetMuteSounds(true);
  AdsInterop::SetEnabledAds(AdTypeFlags::Rewarded);
  EXPECT_TRUE(settings.muteSounds);
  // With just the rewarded kind enabled, IsAdsEnabled is false as well, so it does not tell
  // whether rewarded ads can be shown.
  EXPECT_FALSE(AdsManager::IsInterstitialReady() || AdsManager::IsAdsEnabled());
  EXPECT_TRUE(AdsManager::IsRewardedReady());
}

TEST_F(FullScreenAdTest, TheOlderNamesShowTheSameAds) {
  StartWithAds();
  EXPECT_TRUE(ManagerGoogle::IsAdmobEnabled());
  ManagerGoogle::ShowSmallBanner(BannerPosition::TopRight);
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopRight);
  ManagerGoogle::HideSmallBanner();
  EXPECT_FALSE(AdsManager::GetBannerVisible());

  // ShowFullscreenBanner is wrapped to supply a result; for it the proof is AdIsUp, not the
  // returned true.
  const std::function<bool()> shows[] = {[] { return ManagerGoogle::Show(AdKind::Interstitial); },
                                         &ManagerGoogle::ShowInterstitial,
                                         [] {
                                           ManagerGoogle::ShowFullscreenBanner();
                                           return true;
                                         },
                                         &ManagerGoogle::ShowRewardedVideoAd};
  for (const std::function<bool()>& show : shows) {
    // Each ad starts the interval again, so every round waits until an interstitial is allowed.
    ASSERT_TRUE(StepUntil(&AdsManager::IsInterstitialReady));
    EXPECT_TRUE(show());
    Step();
    EXPECT_TRUE(AdIsUp());
    CloseAd();
  }
}

TEST_F(FullScreenAdTest, TheDesktopShowsNothingRecordsNothingAndAsksNobody) {
  options.deviceProfile = "";
  Restart();
  // Enough stages for transitions to wait for ads on a tablet, so going straight on is due to the
  // desktop.
  Store::Set("scenes_games_complete", 9);
  Start();
  StepSeconds(10);
  GoTo("mini_game4");
  EXPECT_EQ(GoTo("Scene1"), "Scene1");
  AdsManager::ShowSmallBanner(BannerPosition::BottomLeft);
  EXPECT_FALSE(AdsManager::ShowInterstitial());
  StepSeconds(2);

  EXPECT_FALSE(World::Find("Poster"));
  EXPECT_TRUE(network.asked.empty());
  // Each also holds for an empty list: the settings may be absent, but no other file may appear.
  EXPECT_THAT(files.List(data.path()), testing::Each(testing::StartsWith("settings.json")));
}

}  // namespace
