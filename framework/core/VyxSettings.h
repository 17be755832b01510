#pragma once

#include "framework/core/VyxSettingsData.h"

/// The project settings, loaded from the resource "ProjectSettings" at first use.
class VyxSettings {
 public:
  static const VyxSettingsData& settings();
  static bool AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }

  /// A tester's switch that opens every mini-game on the map. It is not stored.
  static bool isUnlockedProgress();
  static void SetUnlockedProgress(bool unlocked);
};
