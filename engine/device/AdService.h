#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/device/DeviceProfile.h"

enum class BannerPosition { TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, Undefined = 7 };
enum class BannerSize { Standard = 1, Adaptive, Smart, Leaderboard, MediumRectangle };

/// Where on the screen a banner is pinned, in shares from the bottom left corner.
inline Vec2 BannerAnchor(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopCenter:
      return {0.5F, 1};
    case BannerPosition::TopLeft:
      return {0, 1};
    case BannerPosition::TopRight:
      return {1, 1};
    case BannerPosition::BottomCenter:
      return {0.5F, 0};
    case BannerPosition::BottomRight:
      return {1, 0};
    default:
      return {0, 0};
  }
}

/// Tells of another game, once the ads have run out.
struct LastPageCard {
  std::string headline, adText, destinationURL, imageURL, iconURL;

  bool operator==(const LastPageCard&) const = default;
};

struct AdSettings {
  enum class Consent { Undefined, Accepted, Denied };
  enum class CcpaStatus { Undefined, OptOutSale, OptInSale };

  Consent userConsent = Consent::Undefined;
  CcpaStatus ccpaStatus = CcpaStatus::Undefined;
  bool eventsOnMainThread = false;
  bool collectAnalytics = false;
  bool interstitialsWhenVideoIsCheaper = false;
  bool debugMode = false;
  bool muteSounds = false;
  /// The least time between two interstitials, in seconds.
  int interstitialInterval = 0;
  int bannerRefreshInterval = 30;
  std::string taggedAudience = "Children";
  std::string loadingMode = "Optimal";
};

/// Loads and shows ads. Its events are raised on a later frame, never inside a call.
class AdMediator {
 public:
  struct Events {
    Event<> loaded, shown, clicked;
    /// Of a rewarded ad that was watched to its end.
    Event<> completed;
    /// A banner counts as closed when it is hidden.
    Event<> closed;
    Event<const std::string&> failedToLoad, failedToShow;
  };

  virtual ~AdMediator() = default;

  virtual Events& events(AdKind kind) = 0;

  virtual void SetEnabled(AdKind kind, bool enabled) = 0;
  virtual bool IsEnabled(AdKind kind) const = 0;
  virtual bool IsReady(AdKind kind) const = 0;
  virtual void Show(AdKind kind) = 0;
  /// The network that last served that kind; empty if none has.
  virtual std::string LastNetwork(AdKind kind) const = 0;

  virtual void HideBanner() = 0;
  virtual BannerPosition bannerPosition() const = 0;
  /// `Undefined` keeps the current one.
  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual BannerSize bannerSize() const = 0;
  virtual Vec2 bannerPixels() const = 0;

  virtual void SetAppReturnAds(bool enabled) = 0;
  virtual void SetLastPage(const LastPageCard& card) = 0;
  virtual const LastPageCard& lastPage() const = 0;
  virtual bool testAdMode() const = 0;
  virtual void OpenDebugger() = 0;
};

/// Thrown where there can be no ads at all.
class AdsNotSupported : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The ad-mediation service.
class AdService {
 public:
  virtual ~AdService() = default;

  virtual std::string version() const = 0;
  virtual AdSettings& settings() = 0;
  /// The next interstitial waits a whole interval from now.
  virtual void RestartInterstitialInterval() = 0;
  virtual std::vector<AdKind> allowedKinds() const = 0;
  /// Whether the scene places the banner by itself, with a component of the service's.
  virtual bool HasSceneBanner() const = 0;
  virtual void ValidateIntegration() = 0;

  virtual int mediatorCount() const = 0;
  /// The first call for an index makes its mediator, with these kinds enabled; it lasts for the run. May throw.
  virtual AdMediator& Start(const std::vector<AdKind>& kinds, int index = 0) = 0;
};
