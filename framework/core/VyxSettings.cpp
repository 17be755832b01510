/*
 * Keeps one shared state, built at first access, that holds the loaded project settings and the
 * progress switch; the three accessors at the end all go through it.
 */
#include "framework/core/VyxSettings.h"

#include "engine/core/Guard.h"
#include "engine/resources/Resources.h"
#include "framework/core/AwakeStatic.h"

namespace {

struct SettingsState {
  SettingsState() {
    // A mistake in the file is reported once, and the defaults apply.
    Guard([&] { container = ReadAs<VyxSettingsData>(Resources::Yaml("ProjectSettings")); });
    // Comes after the load, so that the file's value counts, or the default if reading failed.
    AwakeStatic::SetEnabled(container.static_awake_initialization);
  }

  VyxSettingsData container;
  bool isUnlockedProgress = false;
};

}  // namespace

const VyxSettingsData& VyxSettings::settings() { return Service<SettingsState>().container; }
bool VyxSettings::isUnlockedProgress() { return Service<SettingsState>().isUnlockedProgress; }
void VyxSettings::SetUnlockedProgress(bool unlocked) { Service<SettingsState>().isUnlockedProgress = unlocked; }
