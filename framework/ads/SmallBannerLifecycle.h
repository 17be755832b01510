#pragma once

#include "framework/ads/SmallBannerAdLifecycle.h"

/// The game's own rules: the scenes that have no room for a banner, and those that want it in a corner.
class SmallBannerLifecycle : public SmallBannerAdLifecycle {
 public:
  static void StaticAwake();

 protected:
  bool IsVisibleOnScene(const std::string& scene_name) const override;
  BannerPosition GetPositionOnScene(const std::string& scene_name) const override;
};
