#pragma once

#include <optional>

#include "engine/device/Bundle.h"
#include "engine/ui/DeveloperOverlay.h"

/// Replaces the characters' clip list with the sound bundle of the device's language, and shows how far it has come.
class AssetBundleLoader : public DeveloperOverlay {
 private:
  void OnStart() override { Run(Download()); }
  void OnOverlay() override;

  Routine Download();

  std::optional<Bundle> www;
};
