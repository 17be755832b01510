/*
 * Holds the enabled kinds of ad, the mute switch and the flag for a fullscreen ad, and tells
 * listeners of changes. The state lives in one service, and the enabled kinds pass through the
 * limits before they are kept. InitAndGetAd replaces the starting limits and then applies the
 * stored choice to the new ones.
 */
#include "framework/ads/AdsInterop.h"

#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "framework/core/NextFrameCall.h"

namespace {

constexpr const char* kEnabledAdsKey = "typesadsavailable";

AdTypeFlags StoredAds(AdTypeFlags fallback) {
  return static_cast<AdTypeFlags>(Store::GetInt(kEnabledAdsKey, static_cast<int>(fallback)));
}

struct AdsState {
  // The minimum is added last, so it holds even for an unsupported kind: with supported 7, minimum
  // 1 and wanted 10, the result is 1 | 2 = 3.
  AdTypeFlags Allowed(AdTypeFlags wanted) const { return minimum | (wanted & supported); }

  AdTypeFlags supported = AdTypeFlags::Everything;
  AdTypeFlags minimum = AdTypeFlags::None;
  // Its initialiser reads the two limits, so it must stay declared after them.
  AdTypeFlags enabled = Allowed(StoredAds(supported));
  bool muteSounds = false;
  bool fullscreenAdVisible = false;
  SafeEvent<AdTypeFlags> enabledAdsChange;
  SafeEvent<bool> mutedSoundsChange, fullscreenAdVisibilityChanged;
};

AdsState& State() { return Service<AdsState>(); }

}  // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
  AdsState& state = State();
  state.supported = supportedAds;
  state.minimum = minimumAds;
  // From None the value is set quietly; otherwise SetEnabledAds stores and announces a change.
  if (state.enabled == AdTypeFlags::None) {
    state.enabled = state.Allowed(StoredAds(supportedAds));
  } else {
    SetEnabledAds(StoredAds(state.enabled));
  }
  return state.enabled;
}

AdTypeFlags AdsInterop::supportedAds() { return State().supported; }
AdTypeFlags AdsInterop::minimumAds() { return State().minimum; }
AdTypeFlags AdsInterop::enabledAds() { return State().enabled; }
SafeEvent<AdTypeFlags>& AdsInterop::OnEnabledAdsChanged() { return State().enabledAdsChange; }

void AdsInterop::SetEnabledAds(AdTypeFlags value) {
  const AdTypeFlags allowed = State().Allowed(value);
  // Swapped in before the event, so that listeners already read the new value.
  if (std::exchange(State().enabled, allowed) == allowed) return;
  Store::Set(kEnabledAdsKey, static_cast<int>(allowed));
  NextFrameCall::SavePrefs();
  OnEnabledAdsChanged().Invoke(allowed);
}

bool AdsInterop::AllowAdditionalAd() {
  return Device::IsMobile() && (enabledAds() & AdTypeFlags::Interstitial) != AdTypeFlags::None;
}

bool AdsInterop::isFullscreenAdVisible() { return State().fullscreenAdVisible; }
SafeEvent<bool>& AdsInterop::OnFullscreenAdVisibilityChanged() { return State().fullscreenAdVisibilityChanged; }

void AdsInterop::SetFullscreenAdVisible(bool visible) {
  State().fullscreenAdVisible = visible;
  OnFullscreenAdVisibilityChanged().Invoke(visible);
}

bool AdsInterop::muteSounds() { return State().muteSounds; }
SafeEvent<bool>& AdsInterop::OnMuteSoundsChanged() { return State().mutedSoundsChange; }

void AdsInterop::SetMuteSounds(bool mute) {
  if (std::exchange(State().muteSounds, mute) != mute) OnMuteSoundsChanged().Invoke(mute);
}
