#pragma once

#include "framework/core/SafeEvent.h"

/// A set of kinds of ad.
enum class AdTypeFlags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Native = 8, Everything = 15 };

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}

/// What the ads share with the rest of the framework, which so need not know the ad network.
class AdsInterop {
 public:
  /// Sets what the network can serve and what is always on, and answers the kinds that are enabled then.
  static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);
  static AdTypeFlags supportedAds();
  static AdTypeFlags minimumAds();

  static AdTypeFlags enabledAds();
  /// Keeps the supported kinds, adds the minimum, and stores a change.
  static void SetEnabledAds(AdTypeFlags value);
  static SafeEvent<AdTypeFlags>& OnEnabledAdsChanged();
  /// Whether interstitials are enabled and the platform is a mobile one.
  static bool AllowAdditionalAd();

  static bool isFullscreenAdVisible();
  /// Raises the event also when nothing changes: a transition may be waiting for an ad that never came.
  static void SetFullscreenAdVisible(bool visible);
  static SafeEvent<bool>& OnFullscreenAdVisibilityChanged();

  static bool muteSounds();
  static void SetMuteSounds(bool mute);
  static SafeEvent<bool>& OnMuteSoundsChanged();
};
