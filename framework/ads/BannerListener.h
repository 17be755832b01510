#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Base of a component that makes room for the banner.
class BannerListener : public Component {
 public:
  void UpdateBannerPanel();

 protected:
  /// `size` is in pixels, and nothing while the banner is hidden; `anchor` is in shares of the screen.
  virtual void BannerUpdated(Vec2 /*size*/, Vec2 /*anchor*/) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAdsEnabled(bool /*enabled*/) { UpdateBannerPanel(); }
};
