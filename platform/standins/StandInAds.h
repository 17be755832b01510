/*
 * Holds the settings, the interval between interstitials and the one mediator, which is made on
 * demand and keeps a reference back to this service.
 */
#pragma once

#include <memory>

#include "engine/device/AdService.h"

class StandInMediator;

/// An ad service that shows the pictures which the device's profile lists.
class StandInAds final : public AdService {
 public:
  StandInAds();
  ~StandInAds() override;

  std::string version() const override { return "stand-in 1.0"; }
  AdSettings& settings() override { return settings_; }
  void RestartInterstitialInterval() override;
  std::vector<AdKind> allowedKinds() const override;
  bool HasSceneBanner() const override;
  void ValidateIntegration() override;
  int mediatorCount() const override { return 1; }
  AdMediator& Start(const std::vector<AdKind>& kinds, int index) override;

  bool IntervalPassed() const;

 private:
  AdSettings settings_;
  // In unscaled seconds, as Time::UnscaledNow gives them.
  double intervalStart_ = 0;
  // Empty until Start first succeeds. It is owned here, so it can't outlive the service it refers
  // to.
  std::unique_ptr<StandInMediator> mediator_;
};
