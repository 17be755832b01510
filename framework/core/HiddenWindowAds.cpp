/*
 * Builds the ad part of the testers' window and reacts to its controls. Buttons and toggles call
 * AdsManager or a mediator, while the text fields draw on two sources: events of the first
 * mediator, and the last-ad information that AdsManager keeps. A coloured placeholder follows the
 * banner's position and hides while the banner is visible. AddAdsRows has to run before
 * AddBannerPlace, because refreshing the placeholder uses both banner toggles.
 */
#include "engine/device/Device.h"
#include "engine/device/Plugins.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/BaseBannerLifecycle.h"
#include "framework/audio/ButtonClickSound.h"
#include "framework/core/HiddenWindow.h"

namespace {

using Ui = CanvasConstructor;

/// Writes what last happened to one kind of ad into the text on its object.
class AdListener : public Component {
 public:
  // The component must sit on an object that has a Text, since Write looks it up there each time.
  void Listen(AdKind kind, AdMediator::Events& events) {
    type_ = kind;
    events.shown.Add({this, &AdListener::OnShown});
    events.failedToShow.Add({this, [this](const std::string& error) { Write(" Ad Show failed: " + error); }});
    events.clicked.Add({this, [this] { Write(" Ad: Clicked"); }});
    events.completed.Add({this, &AdListener::OnCompleted});
    events.closed.Add({this, &AdListener::OnClosed});
  }

 private:
  void OnShown() {
    // Each showing starts afresh, so an earlier completion can't affect the message at closing.
    // Shown, completed, closed ends in "Impression and Completed"; shown, closed ends in
    // "Successful Impression".
    completeCalled_ = false;
    Write(" Ad: Visible");
  }
  void OnCompleted() {
    completeCalled_ = true;
    Write(" Ad: Completed");
  }
  void OnClosed() { Write(completeCalled_ ? " Ad: Impression and Completed" : " Ad: Successful Impression"); }
  void Write(const std::string& state) { object().Get<Text>()->text = EnumName(type_) + state; }

  AdKind type_ = AdKind::None;
  bool completeCalled_ = false;
};

/// None on a device without ads.
AdMediator* StartMediator(int index) {
  AdService& service = Device::plugins().ads();
  // A standard exception from Start becomes a warning and a null result, so callers have to check
  // for null before they use the mediator.
  try {
    return &service.Start(service.allowedKinds(), index);
  } catch (const std::exception& e) {
    Log::Warning("No ads to test: {}", e.what());
    return nullptr;
  }
}

// An anchor height of 0 is the lower edge. Undefined is ruled out first, so it counts as not at
// the bottom and its anchor is not asked for.
bool IsAtBottom(BannerPosition position) {
  return position != BannerPosition::Undefined && BannerAnchor(position).y == 0;
}

// Swaps top and bottom but keeps the side, so TopLeft gives BottomLeft and the reverse. A position
// outside the three pairs, such as Undefined, gives BottomCenter.
BannerPosition Mirrored(BannerPosition position) {
  using enum BannerPosition;
  for (const auto& [top, bottom] :
       {std::pair{TopLeft, BottomLeft}, {TopRight, BottomRight}, {TopCenter, BottomCenter}}) {
    if (position == top) return bottom;
    if (position == bottom) return top;
  }
  return BottomCenter;
}

}  // namespace

void HiddenWindow::AddAdsRows(Object& block) {
  Object& shows = Ui::AddHorizontal(block);
  Ui::AddButton(shows, "Interstitial", {this, &HiddenWindow::OnShowInterstitial});
  Ui::AddButton(shows, "Rewarded", {this, &HiddenWindow::OnShowRewarded});
  bannerVisibleToggle_ =
      Ui::AddToggle(shows, "Small Banner", AdsManager::GetBannerVisible(), {this, &HiddenWindow::OnToggledBanner});

  Object& places = Ui::AddHorizontal(block);
  bannerDownToggle_ = Ui::AddToggle(places, "Ad Bot|Top", true, {this, &HiddenWindow::MoveBannerTopBot});
  Ui::AddButton(places, "Ad Left", {this, [this] { MoveBanner(BannerPosition::BottomLeft); }});
  Ui::AddButton(places, "Ad Center", {this, [this] { MoveBanner(BannerPosition::BottomCenter); }});
  Ui::AddButton(places, "Ad Right", {this, [this] { MoveBanner(BannerPosition::BottomRight); }});

  Object& checks = Ui::AddHorizontal(block);
  for (int index = 0; index < Device::plugins().ads().mediatorCount(); ++index) {
    // The handler copies the index, because it runs after the loop has ended. The mediator is
    // started at the click, not when the row is built.
    Ui::AddButton(checks, fmt::format("Open Debugger {}", index), [index] {
      if (AdMediator* mediator = StartMediator(index)) mediator->OpenDebugger();
    });
  }
  Ui::AddButton(checks, "ValidateAd", [] { Device::plugins().ads().ValidateIntegration(); });
}

void HiddenWindow::AddAdFields() {
  constexpr AdKind kKinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};
  AdMediator* adManager = StartMediator(0);
  // These fields must exist before the calls below write to them. The kind's numeric value is the
  // slot, and at() throws if it lies outside 0 to 2.
  for (const AdKind kind : kKinds) lastAdInfo_.at(static_cast<int>(kind)) = AddInfoField("Last" + EnumName(kind));
  UpdateLastInfo(AdKind::Banner);
  UpdateLastInfo(AdKind::Interstitial);
  OnRewardedrResult("");
  for (const AdKind kind : kKinds) {
    WatchLoading(kind, adManager);
    Object& state = AddInfoField(EnumName(kind) + "State").object();
    // The listener goes on the text's own object, where Write expects the Text. Without a mediator
    // the field is still added, but gets no listener.
    if (adManager != nullptr) state.Add<AdListener>()->Listen(kind, adManager->events(kind));
  }
}

void HiddenWindow::WatchLoading(AdKind kind, AdMediator* adManager) {
  Text& info = AddInfoField("Current" + EnumName(kind));
  const auto ready = [&info, kind] { info.text = EnumName(kind) + " Ad: Ready"; };
  const auto failed = [&info, kind](const std::string& error) {
    info.text = EnumName(kind) + " Ad laod error: " + error;
  };
  // Fills the field until more is known. An ad that is ready overwrites it at once, and later
  // events go through the same two lambdas.
  failed("unknown");
  if (adManager == nullptr) return;
  if (adManager->IsReady(kind)) ready();
  // The lambdas hold a reference to the text, so the handlers are registered with the text and not
  // with the window.
  adManager->events(kind).loaded.Add({&info, ready});
  adManager->events(kind).failedToLoad.Add({&info, failed});
}

void HiddenWindow::AddBannerPlace() {
  Object& place = Ui::AddObject("BannerPlace", object(), {.anchor = {{0.5F, 0}, {0.5F, 0.15F}}, .size = {350, 0}});
  Ui::AddImage(place, {0.52F, 0.25F, 0.25F});
  place.Add<Button>()->clicked.Add(&ButtonClickSound::Play);
  bannerPlace_ = place.Get<UiRect>();
  AdsManager::OnBannerShown().Add({this, &HiddenWindow::RefreshBannerPlace});
  AdsManager::OnBannerHidden().Add({this, &HiddenWindow::RefreshBannerPlace});
  // Sets the starting state, since the two events tell only of later changes.
  RefreshBannerPlace();
}

void HiddenWindow::UpdateLastInfo(AdKind kind) {
  const std::string info = AdsManager::GetInfoLastActiveAd(kind);
  lastAdInfo_.at(static_cast<int>(kind))->text =
      "Last " + EnumName(kind) + (info.empty() ? " information not found" : ": " + info);
}

void HiddenWindow::OnRewardedrResult(std::string_view valid) {
  const std::string info = AdsManager::GetInfoLastActiveAd(AdKind::Rewarded);
  // With the result "Success" and the info "A" this reads "Last Rewarded: Success A". Without
  // info, no space follows the result.
  lastAdInfo_.back()->text = fmt::format("Last Rewarded: {}{}{}", valid, info.empty() ? "" : " ", info);
}

void HiddenWindow::OnShowInterstitial() {
  if (!AdsManager::ShowInterstitial()) return;
  // Only a show that succeeded gets this far, so after a refusal the window stays open and no
  // close handler is left waiting.
  AdsManager::OnInterstitialClosed().Add({this, &HiddenWindow::OnFullScreenAdClosed});
  object().SetActive(false);
}

void HiddenWindow::OnShowRewarded() {
  if (!AdsManager::TryShowRewardedVideoAd({this, [this] { OnRewardedrResult("Success"); }},
                                          {this, [this] { OnRewardedrResult("Fail"); }})) {
    return;
  }
  AdsManager::OnRewardedClosed().Add({this, &HiddenWindow::OnFullScreenAdClosed});
  object().SetActive(false);
}

void HiddenWindow::OnFullScreenAdClosed() {
  object().SetActive(true);
  // Both kinds of ad end here, so both subscriptions are dropped; otherwise they would pile up
  // with each show. The rewarded line is written by the result callbacks instead.
  AdsManager::OnInterstitialClosed().Remove({this, &HiddenWindow::OnFullScreenAdClosed});
  AdsManager::OnRewardedClosed().Remove({this, &HiddenWindow::OnFullScreenAdClosed});
  UpdateLastInfo(AdKind::Interstitial);
}

void HiddenWindow::OnToggledBanner(bool isEnabled) {
  if (!AdsManager::smallBannerLifecycle()) return;
  // Acts only on a difference, so a toggle that was merely set to match the banner does not show
  // or hide it again.
  if (AdsManager::GetBannerVisible() != isEnabled) {
    isEnabled ? AdsManager::ShowSmallBanner(BannerPosition::Undefined) : AdsManager::HideSmallBanner();
  }
  // Asks for the state again instead of using isEnabled, so the placeholder goes by what the
  // banner really did.
  bannerPlace_->object().SetActive(!AdsManager::GetBannerVisible());
}

void HiddenWindow::MoveBannerTopBot(bool isBot) {
  const BannerPosition position = AdsManager::GetAdPos();
  if (isBot == IsAtBottom(position)) return;
  AdsManager::SetBannerPosition(Mirrored(position));
  // Leaves 17% of the height free on the banner's side, a little more than the placeholder's 15%.
  // If isBot is false at BottomLeft, the banner goes to TopLeft and the view spans 0 to 0.83.
  mainView_->anchor = isBot ? Anchor{{0, 0.17F}, {1, 1}} : Anchor{{0, 0}, {1, 0.83F}};
  RefreshBannerPlace();
}

void HiddenWindow::MoveBanner(BannerPosition bottom) {
  // The buttons pass a bottom position. With the toggle off, BottomRight becomes TopRight.
  AdsManager::SetBannerPosition(bannerDownToggle_->on() ? bottom : Mirrored(bottom));
  RefreshBannerPlace();
}

void HiddenWindow::RefreshBannerPlace() {
  if (!AdsManager::smallBannerLifecycle()) return;
  const bool visible = AdsManager::GetBannerVisible();
  bannerPlace_->object().SetActive(!visible);
  bannerVisibleToggle_->SetOn(visible);
  const float x = BannerAnchor(AdsManager::GetAdPos()).x;
  const bool down = bannerDownToggle_->on();
  bannerPlace_->anchor = down ? Anchor{{x, 0}, {x, 0.15F}} : Anchor{{x, 0.85F}, {x, 1}};
  // The pivot equals the anchor point, which keeps the placeholder inside its parent: at x = 1 its
  // right side lies on the right edge, at 0.5 it is centred.
  bannerPlace_->pivot = {x, down ? 0 : 1};
}
