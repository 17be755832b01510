#pragma once

#include <memory>
#include <string>

#include "engine/device/AdService.h"
#include "framework/ads/AdsInterop.h"
#include "framework/core/ILoadable.h"

class BaseBannerLifecycle;

/// The game's way to ads. The ad service's mediator is made five seconds into the run; until then nothing is ready and
/// every query gives a neutral answer.
class AdsManager {
 public:
  class PauseSceneLoadingToConsent;

  static void AwakeManager();
  static void CreateManager();
  /// None until it is made.
  static AdMediator* current();

  // The banner

  /// Whatever the scene's rules say; they hold again after the next switch.
  static void ShowSmallBanner(BannerPosition ad_pos);
  static void HideSmallBanner();
  static void RefreshSmallBannerForCurrentScene();
  static void RefreshSmallBanner(BannerPosition ad_pos, BannerSize) { SetBannerPosition(ad_pos); }
  static void SetBannerPosition(BannerPosition position);
  static BannerPosition GetAdPos();
  static BannerSize GetAdSize();
  static Vec2 GetBannerSizeInPX();
  static bool GetBannerVisible();
  static SafeEvent<>& OnBannerShown();
  static SafeEvent<>& OnBannerHidden();

  static Handle<BaseBannerLifecycle> smallBannerLifecycle();
  /// Takes the place of the last one, which ends.
  static void RegisterBannerLifecycle(std::unique_ptr<BaseBannerLifecycle> lifecycle);

  // Kinds of ad

  /// Whether all of them are.
  static bool IsAdsEnabled(AdTypeFlags types) { return (AdsInterop::enabledAds() & types) == types; }
  static bool IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }
  static SafeEvent<bool>& OnAdsEnabled();
  static SafeEvent<AdTypeFlags>& OnEnabledAdsChanged() { return AdsInterop::OnEnabledAdsChanged(); }
  static bool IsAdsProcessing(AdKind type);
  static bool IsAdReady(AdKind type);
  static bool IsInterstitialReady() { return IsAdReady(AdKind::Interstitial); }
  static bool IsRewardedReady() { return IsAdReady(AdKind::Rewarded); }
  static bool IsDisplayedInterstitial() { return AdsInterop::isFullscreenAdVisible(); }
  static bool IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }
  static std::string GetInfoLastActiveAd(AdKind type);

  // Full-screen ads. Each call answers whether an ad is coming.

  static bool Show(AdKind type);
  /// When no ad can start, these two report "closed" on the next frame, so that nobody waits for ever.
  static bool ShowInterstitial();
  static bool ShowRewardedVideoAd();
  /// Exactly one of the two is called. While a full-screen ad is up, they follow that one.
  static bool TryShowRewardedVideoAd(const Callback<>& successful, const Callback<>& fail);
  static void ShowRewardedAd(const Callback<>& success, const Callback<>& fail) {
    TryShowRewardedVideoAd(success, fail);
  }
  static bool ShowRewardedElseInterAd(const Callback<>& successful, const Callback<>& fail) {
    return TryShowRewardedVideoAd(successful, fail);
  }
  static void ResetLastInterstitialTime();
  static SafeEvent<>& OnInterstitialShown();
  static SafeEvent<>& OnInterstitialClosed();
  static SafeEvent<>& OnRewardedShown();
  static SafeEvent<>& OnRewardedClosed();
  static SafeEvent<>& OnRewardedComplete();

  // The service paces interstitials by itself, so the game never has a delay to wait out.
  static bool IsInterDelayPassed() { return true; }
  static float GetInterDelayLeft() { return 0; }
  static void SetInterDelayDone() {}

  /// Only while the service is in debug mode.
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
};

/// Holds a transition until the user has answered a question of consent, and then makes the mediator.
class AdsManager::PauseSceneLoadingToConsent final : public ILoadable {
 public:
  void OnConsent();

  const std::string& identifier() const override { return identifier_; }
  bool isDone() const override { return done_; }
  float progress() const override { return 0.2F; }
  std::string GetProgressBytesString() const override { return ""; }
  Routine Load() override;
  void Dispose() override { done_ = true; }

 private:
  std::string identifier_ = "UserConsentDialog";
  bool done_ = false;
};
