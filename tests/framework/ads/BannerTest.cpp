/*
 * Checks where the small banner is drawn and when it is hidden, judged by the poster's bounds on a
 * screen of 1280 by 720. Place turns those bounds into words, and the tests compare them after
 * scene changes, overrides, panels and full-screen ads. Tests that need the banner from the start
 * use StartWithAds; the first one watches the manager arrive.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "framework/core/OrderedViewsManager.h"
#include "tests/framework/ads/TabletTest.h"

namespace {

class BannerTest : public TabletTest {
 protected:
  /// Where the banner is drawn: "left bottom", say.
  static std::string Place() {
    const Handle<Object> poster = World::Find("BannerAd/Poster");
    if (!poster) return "hidden";
    const Rect area = poster->Get<Image>()->Bounds();
    // The edges are compared exactly, so a side is named just when the banner touches it. "centre"
    // means that it touches neither side, not that its middle was measured.
    const std::string side = area.min.x == 0 ? "left" : area.max.x == 1280 ? "right" : "centre";
    return side + (area.min.y == 0 ? " bottom" : area.max.y == 720 ? " top" : " adrift");
  }
};

TEST_F(BannerTest, AppearsWithTheManagerAtFiveSecondsWhereItWasAskedFor) {
  Start();
  // The request fails aloud but is remembered and used once the manager exists. Undefined does not
  // replace the remembered place.
  AdsManager::ShowSmallBanner(BannerPosition::BottomLeft);
  AdsManager::ShowSmallBanner(BannerPosition::Undefined);
  EXPECT_EQ(Logged("SetBannerPosition BottomLeft failed: Ads Manager Bridge not intialized"), 1);
  EXPECT_EQ(Place(), "hidden");

  ASSERT_TRUE(StepUntil(&AdsManager::current));
  EXPECT_NEAR(Time::Now(), 5, 0.05);
  EXPECT_EQ(Place(), "left bottom");
  AdsManager::ShowSmallBanner(BannerPosition::Undefined);
  EXPECT_EQ(Place(), "left bottom");
}

TEST_F(BannerTest, FollowsTheScenesAndHidesDuringFades) {
  StartWithAds();
  EXPECT_EQ(Place(), "right bottom");
  // The first entry spells out std::pair so that the list's type can be deduced; the others can
  // then be plain braces.
  for (const auto& [scene, place] : {std::pair{"Scene10_2", "left top"},
                                     {"Scene3", "centre bottom"},
                                     {"Scene108_0", "hidden"},
                                     {"mini_game19", "left bottom"},
                                     {"MapScene", "hidden"}}) {
    LeaveFor(scene);
    // Looks in the middle of the transition, before Arrive completes it, since the banner must be
    // gone during the fade.
    Step(5);
    EXPECT_EQ(Place(), "hidden") << scene;
    Arrive();
    EXPECT_EQ(Place(), place) << scene;
  }
}

TEST_F(BannerTest, OverridesAndDirectCallsLastForOneScene) {
  StartWithAds();
  // Both overrides go against the scene's own setting: MapScene normally hides the banner and
  // Scene3 shows it at the bottom centre.
  SceneLoader::OverrideBannerSettings(true, BannerPosition::TopRight);
  GoTo("MapScene");
  EXPECT_EQ(Place(), "right top");
  SceneLoader::OverrideBannerSettings(false, BannerPosition::Undefined);
  GoTo("Scene3");
  EXPECT_EQ(Place(), "hidden");

  GoTo("MapScene");
  AdsManager::ShowSmallBanner(BannerPosition::BottomLeft);
  EXPECT_EQ(Place(), "left bottom");
  GoTo("Scene3");
  EXPECT_EQ(Place(), "centre bottom");
}

TEST_F(BannerTest, GivesWayToPanelsAndFullScreenAds) {
  struct Panel : IOrderedView {
    void OnVisibilityChanged(bool) override {}
  } panel;
  StartWithAds();
  // The manager is given a pointer to a local, so the panel has to be removed before the test
  // ends.
  OrderedViewsManager::AddView(&panel);
  Step();
  EXPECT_EQ(Place(), "hidden");
  OrderedViewsManager::RemoveView(&panel);
  // No frame passes after RemoveView: the banner must be back at once.
  EXPECT_EQ(Place(), "right bottom");

  AdsManager::ShowInterstitial();
  Step();
  EXPECT_EQ(Place(), "hidden");
  TapOn("FullScreenAd/Close");
  Step(2);
  EXPECT_EQ(Place(), "right bottom");
}

TEST_F(BannerTest, AColliderKeepsOverIt) {
  StartWithAds();
  Stage("objects: {Guard: {Collider: {box: 1}, BannerPannelCollider: {margin: 0.2}}}");
  // Pixels in a world unit: 720 / 72 = 10, so the view reaches from -5 to 5. The banner of 448 by
  // 70 becomes about 6.22 by 0.97.
  const float unit = 72;
  const Vec2 size = Vec2(448, 70) / unit;
  const Rect box = Find<Collider>("Guard")->Bounds();
  // The margin is a share of the banner's height added to its width: 6.22 + 0.2 * 0.97 = 6.42. The
  // centre stays the banner's own, at about (5.78, -4.51).
  EXPECT_NEAR(box.size().x, size.x + size.y * 0.2F, 1e-3);
  EXPECT_NEAR(box.centre().x, 640 / unit - size.x / 2, 1e-3);
  EXPECT_NEAR(box.centre().y, -5 + size.y / 2, 1e-3);

  AdsManager::HideSmallBanner();
  Step(2);
  EXPECT_EQ(Find<Collider>("Guard")->box, Vec2(0));
}

TEST_F(BannerTest, ASceneThatPlacesItsOwnIsLeftAlone) {
  StartWithAds();
  Stage("objects: {Own: {SceneBanner: {position: TopLeft}}}");
  // A refresh would normally apply the scene's setting; the banner placed by SceneBanner must
  // outlast it.
  AdsManager::RefreshSmallBannerForCurrentScene();
  EXPECT_EQ(Place(), "left top");
}

}  // namespace
