/*
 * Checks what covers the screen: the fade to black, and the ordering that decides which views are
 * visible. The fade tests register themselves as a receiver and collect the calls in a string, so
 * that their order is checked along with the darkness. The view tests add, cover and remove views
 * of different orders, first as plain objects and then as components of a scene.
 */
#include "engine/core/Time.h"
#include "engine/ui/UiGroup.h"
#include "framework/ads/AdsInterop.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/ServiceFade.h"
#include "tests/support/EngineTest.h"

namespace {

class FadeTest : public EngineTest, public IFadeCallbackReceiver {
 protected:
  FadeTest() { ServiceFade::AddReceiver(this); }

  void OnScreenBeganToGetDark() override { notes += "dark "; }
  void OnScreenBecameFullyVisible() override { notes += "visible "; }
  void Fade(float alpha, float seconds) {
    ServiceFade::FadeScreen(alpha, seconds, [this] { notes += "done "; });
  }
  static float Darkness() { return Find<UiGroup>("FadeScreen")->alpha; }

  std::string notes;
};

TEST_F(FadeTest, DarkensAndClearsAlsoInAPause) {
  Time::SetScale(0);
  Fade(1, 0.5F);
  StepSeconds(0.25);
  EXPECT_NEAR(Darkness(), 0.5, 0.04);
  EXPECT_EQ(notes, "dark ");
  StepSeconds(0.3);
  Fade(0, 0.5F);
  StepSeconds(0.55);
  // Receivers hear of the dark as it begins but of full visibility at the end, just before the
  // fade's own callback.
  EXPECT_EQ(notes, "dark done visible done ");
  EXPECT_FALSE(Find("FadeScreen")->active());
}

TEST_F(FadeTest, ANewFadeTakesOverWhereTheLastOneStands) {
  Fade(1, 1);
  StepSeconds(0.5);
  Fade(0, 10);
  // The interrupted fade still runs its callback, so its caller is not left waiting. The new one
  // starts from 0.5, and half of its 10 s brings that to 0.25.
  EXPECT_EQ(notes, "dark done ");
  EXPECT_EQ(Logged("dimming operation is interrupted"), 1);
  StepSeconds(5);
  EXPECT_NEAR(Darkness(), 0.25, 0.02);
}

struct View : IOrderedView {
  void OnVisibilityChanged(bool now) override {
    visible = now;
    if (broken) throw std::runtime_error("broken");
  }

  bool visible = false;
  bool broken = false;
};

using OrderedViewsTest = EngineTest;

TEST_F(OrderedViewsTest, OnlyTheHighestOrderShows) {
  View a, b, low;
  const auto shown = [&] {
    return std::string(a.visible ? "a" : "") + (b.visible ? "b" : "") + (low.visible ? "l" : "");
  };
  OrderedViewsManager::AddView(&a, 5);
  OrderedViewsManager::AddView(&low, -1000);
  EXPECT_EQ(shown(), "a");
  OrderedViewsManager::AddView(&b);
  EXPECT_EQ(shown(), "b");
  // Adding a view again moves it: b drops from its default place above 5 to 5, and views of equal
  // order show together.
  OrderedViewsManager::AddView(&b, 5);
  EXPECT_EQ(shown(), "ab");

  AdsInterop::SetFullscreenAdVisible(true);
  EXPECT_EQ(shown(), "");
  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_EQ(shown(), "ab");

  a.broken = true;
  // This makes the manager notify a, which throws. The error is logged and the turn passes to low,
  // so one failing view does not block the rest.
  OrderedViewsManager::RemoveView(&b);
  EXPECT_EQ(Logged("Ordered View runtime_error"), 1);
  EXPECT_TRUE(low.visible);
}

TEST_F(OrderedViewsTest, ACoveredObjectComesBack) {
  Stage("objects: {Under: {OrderedSceneObject: {}}, Over: {active: false, OrderedSceneObject: {}}}");
  Find("Over")->SetActive(true);
  EXPECT_FALSE(Find("Under")->active());
  Find("Over")->SetActive(false);
  EXPECT_TRUE(Find("Under")->active());
}

TEST_F(OrderedViewsTest, AStaticLinkShowsOnlyWhenNothingElseIsUp) {
  Stage(R"(
objects:
  Link: {ExternalLinkComponent: {OnExternalLinkShow: [Badge.SetActive(true)], OnExternalLinkHide: [Badge.SetActive(false)]}}
  Corner:
    active: false
    ExternalLinkComponent:
      is_static: true
      OnExternalLinkShow: [Stamp.SetActive(true)]
      OnExternalLinkHide: [Stamp.SetActive(false)]
  Badge: {active: false}
  Stamp: {}
  Panel: {active: false, OrderedSceneObject: {}})");
  const auto shown = [] { return std::pair(Find("Badge")->active(), Find("Stamp")->active()); };
  Find("Corner")->SetActive(true);
  // Badge and Stamp mirror what the two links are told. Both start in the opposite state, so this
  // pair shows that a show call and a hide call have really run.
  EXPECT_EQ(shown(), std::pair(true, false));
  Find("Panel")->SetActive(true);
  EXPECT_EQ(shown(), std::pair(false, false));
  Find("Panel")->SetActive(false);
  EXPECT_EQ(shown(), std::pair(true, false));
  Find("Link")->SetActive(false);
  EXPECT_TRUE(Find("Stamp")->active());
}

}  // namespace
