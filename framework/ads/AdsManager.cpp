/*
 * Starts the ad mediator, passes its callbacks on as events and guards the showing of ads.
 * CreateManager runs after a delay or upon consent, whichever comes first; until it succeeds,
 * queries answer with defaults and shows fail. A fullscreen show raises the visible flag in
 * AdsInterop, which blocks a second one, and the callbacks for closing or failing lower it.
 * Callbacks given for a single show wait in two lists until Settle runs one and drops the other.
 */
#include "framework/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Plugins.h"
#include "framework/ads/LastPageAd.h"
#include "framework/ads/SmallBannerAdLifecycle.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/NextFrameCall.h"

namespace {

constexpr std::string_view kTag = "Ads ► ";
constexpr float kCreationDelay = 5;
// A kind with no pair here, such as AdTypeFlags::Native, is lost in both directions: FlagsOf never
// sets it and EnabledKinds never lists it.
constexpr std::pair<AdKind, AdTypeFlags> kFlagOfKind[] = {{AdKind::Banner, AdTypeFlags::Small},
                                                          {AdKind::Interstitial, AdTypeFlags::Interstitial},
                                                          {AdKind::Rewarded, AdTypeFlags::Rewarded}};

struct ManagerState {
  ManagerState() { lifecycle->Link(); }

  AdMediator* current = nullptr;
  std::unique_ptr<BaseBannerLifecycle> lifecycle = std::make_unique<SmallBannerAdLifecycle>();
  // What CreateManager hands to the mediator; until then SetBannerPosition changes it.
  BannerPosition bannerInitPosition = BannerPosition::BottomCenter;
  SafeEvent<bool> adsEnabled;
  SafeEvent<> bannerShown, bannerHidden;
  SafeEvent<> interstitialShown, interstitialClosed;
  SafeEvent<> rewardedShown, rewardedClosed, rewardedCompleted;
  SafeEvent<> successOnce, failOnce;
};

ManagerState& State() { return Service<ManagerState>(); }
AdService& Sdk() { return Device::plugins().ads(); }

// Banner and rewarded, for example, give 1 | 4 = 5.
AdTypeFlags FlagsOf(const std::vector<AdKind>& kinds) {
  AdTypeFlags flags = AdTypeFlags::None;
  for (const auto& [kind, flag] : kFlagOfKind) {
    if (std::ranges::count(kinds, kind) > 0) flags = flags | flag;
  }
  return flags;
}

std::vector<AdKind> EnabledKinds() {
  std::vector<AdKind> kinds;
  for (const auto& [kind, flag] : kFlagOfKind) {
    if (AdsManager::IsAdsEnabled(flag)) kinds.push_back(kind);
  }
  return kinds;
}

/// Calls one of the two lists of a rewarded show and drops the other.
void Settle(bool success) {
  (success ? State().failOnce : State().successOnce).Clear();
  (success ? State().successOnce : State().failOnce).InvokeAndClear();
}

// Subscribed only after a mediator exists, so `current` is set here. The event carries whether an
// additional ad is allowed, so it says false off mobile whatever the flags.
void CallEnabledAdsChanged(AdTypeFlags flags) {
  AdsManager::Log("Call Enabled Ads Changed to " + EnumName(flags));
  for (const auto& [kind, flag] : kFlagOfKind) State().current->SetEnabled(kind, (flags & flag) == flag);
  State().adsEnabled.Invoke(AdsInterop::AllowAdditionalAd());
}

void CallMuteSoundsChanged(bool mute) {
  AdsManager::Log(fmt::format("Call Mute Sounds Changed to {}", mute ? "True" : "False"));
  Sdk().settings().muteSounds = mute;
}

void CallBannerAdShown() {
  AdsManager::Log("Call Banner Ad Shown");
  State().bannerShown.Invoke();
}

// Listeners have no event for a failure, so it reaches them as a banner hidden.
void CallBannerAdFailedToShow(const std::string& error) {
  AdsManager::Log("Call Banner Ad Failed to Show with error: " + error);
  State().bannerHidden.Invoke();
}

void CallBannerAdHidden() {
  AdsManager::Log("Call Banner Ad Hidden");
  State().bannerHidden.Invoke();
}

void CallInterstitialAdClosed() {
  AdsManager::Log("Call Interstitial Ad Closed");
  // TryShowRewardedVideoAd can join callbacks to an interstitial already on screen, and its
  // closing counts as their success.
  Settle(true);
  State().interstitialClosed.Invoke();
  // After a show, the callbacks above still find the flag up and cannot start another ad. The
  // failure handlers lower it first, so theirs can.
  AdsInterop::SetFullscreenAdVisible(false);
}

void CallInterstitialAdFailedToShow(const std::string& error) {
  AdsManager::LogWarning("Interstitial Ad Failed to Show: " + error);
  AdsInterop::SetFullscreenAdVisible(false);
  Settle(false);
  State().interstitialClosed.Invoke();
}

void CallRewardedAdCompleted() {
  AdsManager::Log("Call Rewarded Ad Completed");
  Settle(true);
  State().rewardedCompleted.Invoke();
}

void CallRewardedAdFailedToShow(const std::string& error) {
  AdsManager::LogWarning("Rewarded Ad Failed to Show: " + error);
  AdsInterop::SetFullscreenAdVisible(false);
  Settle(false);
  State().rewardedClosed.Invoke();
}

void CallRewardedAdClosed() {
  AdsManager::Log("Call Rewarded Ad Closed");
  Sdk().RestartInterstitialInterval();
  // Fails only what is still waiting: if the reward came first, Settle(true) has already emptied
  // both lists.
  Settle(false);
  State().rewardedClosed.Invoke();
  AdsInterop::SetFullscreenAdVisible(false);
}

void ConfigureSdk() {
  Sdk().RestartInterstitialInterval();
  AdSettings& settings = Sdk().settings();
  // The handlers here change shared state without a lock, so they need their events on the main
  // thread.
  settings.eventsOnMainThread = true;
  settings.collectAnalytics = true;
  settings.interstitialsWhenVideoIsCheaper = true;
  settings.userConsent = AdSettings::Consent::Denied;
  settings.ccpaStatus = AdSettings::CcpaStatus::OptOutSale;
}

// A failed start is logged and answered with null, which leaves CreateManager free to try again
// when called later.
AdMediator* StartMediator() {
  try {
    return &Sdk().Start(EnabledKinds());
  } catch (const AdsNotSupported& failure) {
    AdsManager::Log(failure.what());
  } catch (const std::exception& failure) {
    AdsManager::LogError(failure.what());
  }
  return nullptr;
}

void Subscribe(AdMediator& mediator) {
  AdsInterop::OnEnabledAdsChanged().Add(&CallEnabledAdsChanged);
  AdsInterop::OnMuteSoundsChanged().Add(&CallMuteSoundsChanged);
  mediator.events(AdKind::Banner).shown.Add(&CallBannerAdShown);
  mediator.events(AdKind::Banner).failedToShow.Add(&CallBannerAdFailedToShow);
  mediator.events(AdKind::Banner).closed.Add(&CallBannerAdHidden);
  mediator.events(AdKind::Interstitial).failedToShow.Add(&CallInterstitialAdFailedToShow);
  mediator.events(AdKind::Interstitial).closed.Add(&CallInterstitialAdClosed);
  mediator.events(AdKind::Rewarded).failedToShow.Add(&CallRewardedAdFailedToShow);
  mediator.events(AdKind::Rewarded).completed.Add(&CallRewardedAdCompleted);
  mediator.events(AdKind::Rewarded).closed.Add(&CallRewardedAdClosed);
}

bool HasLifecycle() {
  if (!State().lifecycle) AdsManager::Log("Small Banner Lifecycle not found");
  return State().lifecycle != nullptr;
}

// With an ad already on screen nothing is queued, since its own closing will notify listeners.
// Otherwise a failed show still reports itself closed, so that callers waiting for the end go on.
// That waits for the next frame, by when TryShowRewardedVideoAd has added its `fail` callback.
bool ShowOrClose(AdKind type, void (*closed)()) {
  if (AdsInterop::isFullscreenAdVisible()) {
    AdsManager::LogWarning("Show error: Fullscreen Ad already visible");
    return false;
  }
  if (AdsManager::Show(type)) return true;
  NextFrameCall::Add(closed);
  return false;
}

}  // namespace

ON_STARTUP(AfterFirstScene, AdsManager::AwakeManager);

void AdsManager::AwakeManager() {
  AwakeStatic::Done();
  DelayedCallHandler::DelayedCallScaled(&CreateManager, kCreationDelay, true);
}

void AdsManager::CreateManager() {
  ManagerState& state = State();
  // Both the delayed call and consent lead here, and whichever comes second finds the mediator and
  // stops.
  if (state.current != nullptr) return;
  ConfigureSdk();
  // Runs before Subscribe, so a change of flags made here does not reach CallEnabledAdsChanged,
  // which uses `current`.
  const AdTypeFlags enabled = AdsInterop::InitAndGetAd(FlagsOf(Sdk().allowedKinds()), AdTypeFlags::None);
  // Kept in the state before the calls below, since SetBannerPosition looks it up there.
  state.current = StartMediator();
  if (state.current == nullptr) return;

  Subscribe(*state.current);
  state.current->SetAppReturnAds(true);
  if (enabled != AdTypeFlags::None && !state.current->testAdMode()) LastPageAd::Init();
  if (!state.lifecycle) return;
  SetBannerPosition(state.bannerInitPosition);
  // A lifecycle that already reports itself visible gets its banner now that there is a mediator
  // to show it.
  if (state.lifecycle->IsVisible()) state.lifecycle->InternalShow();
}

AdMediator* AdsManager::current() { return State().current; }

void AdsManager::ShowSmallBanner(BannerPosition ad_pos) {
  if (!HasLifecycle()) return;
  SetBannerPosition(ad_pos);
  State().lifecycle->Show();
}

void AdsManager::HideSmallBanner() {
  if (HasLifecycle()) State().lifecycle->Hide();
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
  if (HasLifecycle()) State().lifecycle->RefreshForCurrentScene();
}

// Without a mediator the position is remembered for CreateManager, and the warning is logged all
// the same. Undefined does not replace the remembered one.
void AdsManager::SetBannerPosition(BannerPosition position) {
  if (current() != nullptr) return current()->SetBannerPosition(position);
  if (position != BannerPosition::Undefined) State().bannerInitPosition = position;
  LogWarning(fmt::format("SetBannerPosition {} failed: Ads Manager Bridge not intialized", EnumName(position)));
}

BannerPosition AdsManager::GetAdPos() { return current() ? current()->bannerPosition() : BannerPosition::BottomCenter; }
BannerSize AdsManager::GetAdSize() { return current() ? current()->bannerSize() : BannerSize::Standard; }
Vec2 AdsManager::GetBannerSizeInPX() { return current() ? current()->bannerPixels() : Vec2(); }
bool AdsManager::GetBannerVisible() { return State().lifecycle && State().lifecycle->IsVisible(); }
SafeEvent<>& AdsManager::OnBannerShown() { return State().bannerShown; }
SafeEvent<>& AdsManager::OnBannerHidden() { return State().bannerHidden; }

Handle<BaseBannerLifecycle> AdsManager::smallBannerLifecycle() { return State().lifecycle.get(); }

void AdsManager::RegisterBannerLifecycle(std::unique_ptr<BaseBannerLifecycle> lifecycle) {
  std::unique_ptr<BaseBannerLifecycle>& registered = State().lifecycle;
  // Unlinked while it still exists, as the assignment destroys it. The new one is linked once in
  // place; null leaves no lifecycle, and banner calls then do nothing but log.
  if (registered) registered->Unlink();
  registered = std::move(lifecycle);
  if (registered) registered->Link();
}

SafeEvent<bool>& AdsManager::OnAdsEnabled() { return State().adsEnabled; }
bool AdsManager::IsAdsProcessing(AdKind type) { return current() && current()->IsEnabled(type); }
bool AdsManager::IsAdReady(AdKind type) { return current() && current()->IsReady(type); }
std::string AdsManager::GetInfoLastActiveAd(AdKind type) { return current() ? current()->LastNetwork(type) : ""; }

bool AdsManager::Show(AdKind type) {
  const std::string kind = EnumName(type);
  const bool fullscreen = type == AdKind::Interstitial || type == AdKind::Rewarded;
  if (fullscreen && AdsInterop::isFullscreenAdVisible()) {
    LogWarning("Show " + kind + " failed: Fullscreen Ad already visible");
    return false;
  }
  if (current() == nullptr) {
    LogWarning("Show " + kind + " failed: Ads Manager bridge not found");
    return false;
  }
  if (!IsAdReady(type)) {
    Log("Show " + kind + " failed. Ad not ready.");
    return false;
  }
  if (fullscreen) {
    // Raised before the mediator is called, so that a failure reported from within its Show lowers
    // the flag for good.
    AdsInterop::SetFullscreenAdVisible(true);
    (type == AdKind::Rewarded ? OnRewardedShown() : OnInterstitialShown()).Invoke();
  }
  Log("Call Show " + kind);
  current()->Show(type);
  return true;
}

bool AdsManager::ShowInterstitial() { return ShowOrClose(AdKind::Interstitial, &CallInterstitialAdClosed); }
bool AdsManager::ShowRewardedVideoAd() { return ShowOrClose(AdKind::Rewarded, &CallRewardedAdClosed); }

bool AdsManager::TryShowRewardedVideoAd(const Callback<>& successful, const Callback<>& fail) {
  const bool displayed = AdsInterop::isFullscreenAdVisible();
  if (displayed) LogError("Rewarded video ad already displayed, subscribed to current shown.");
  const bool coming = displayed || ShowRewardedVideoAd();
  if (coming) State().successOnce.Add(successful);
  // Added even when no ad comes: ShowOrClose has queued the closing for the next frame, and its
  // Settle(false) calls it. In that case `successful` is never kept.
  State().failOnce.Add(fail);
  return coming;
}

void AdsManager::ResetLastInterstitialTime() {
  Log("Reset delay for next show Interstitial");
  Sdk().RestartInterstitialInterval();
}

SafeEvent<>& AdsManager::OnInterstitialShown() { return State().interstitialShown; }
SafeEvent<>& AdsManager::OnInterstitialClosed() { return State().interstitialClosed; }
SafeEvent<>& AdsManager::OnRewardedShown() { return State().rewardedShown; }
SafeEvent<>& AdsManager::OnRewardedClosed() { return State().rewardedClosed; }
SafeEvent<>& AdsManager::OnRewardedComplete() { return State().rewardedCompleted; }

void AdsManager::Log(std::string_view text) {
  // Only in the plugin's debug mode, unlike warnings and errors.
  if (Sdk().settings().debugMode) Log::Info("{}{}", kTag, text);
}

void AdsManager::LogWarning(std::string_view text) { Log::Warning("{}{}", kTag, text); }
void AdsManager::LogError(std::string_view text) { Log::Error("{}{}", kTag, text); }

void AdsManager::PauseSceneLoadingToConsent::OnConsent() {
  // Set first, so that scene loading goes on even if the manager fails to start.
  done_ = true;
  Utils::Try("Init Ads Manager", &CreateManager);
}

Routine AdsManager::PauseSceneLoadingToConsent::Load() {
  co_await Until([this] { return done_; });
}
