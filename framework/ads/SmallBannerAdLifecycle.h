#pragma once

#include "framework/ads/BaseBannerLifecycle.h"

/// Shows the ad service's banner, in every scene.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
 protected:
  void InternalShow() override;
  void InternalHide() override;
  bool IsInternalEnabled() const override;
  bool IsVisibleOnScene(const std::string& /*scene_name*/) const override { return true; }
};
