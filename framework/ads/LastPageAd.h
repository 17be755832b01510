#pragma once

#include "framework/outreach/ApplicationInfo.h"

/// Fills the ad service's last-page card with the first game on the maker's page in the store. A card is kept for two
/// days, and a default one stands in while there is none.
class LastPageAd {
 public:
  /// Once there is a mediator.
  static void Init();
  static bool TryInitFromCache();
  static void OnMostImportantAppLoaded(const std::string& appId);
  static void OnApplicationInfoLoaded(const std::optional<ApplicationInfo>& loaded);
};
