#pragma once

#include "framework/ads/BannerListener.h"

/// Keeps the box collider beside it over the banner.
class BannerPannelCollider : public BannerListener {
 public:
  static void Describe(Schema<BannerPannelCollider>& schema);

  /// The share of the banner's height by which the box is wider and higher.
  float margin = 0.2F;

 private:
  void BannerUpdated(Vec2 size, Vec2 anchor) override;
};
