/*
 * Vibrates the device if two flags allow it: `enabled`, the player's stored choice, and
 * `available`, which the outcome of the last call to the plug-in sets. Both live in one shared
 * service behind the static methods.
 */
#include "framework/audio/Vibration.h"

#include "engine/device/Device.h"
#include "engine/device/Plugins.h"
#include "engine/device/Store.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

namespace {

constexpr const char* kEnabledKey = "vibroEnabled";

struct VibrationState {
  // Read once, when the state is created. With nothing stored, vibration is on.
  bool enabled = Store::GetInt(kEnabledKey, 1) == 1;
  bool available = true;
  PlainEvent<bool> vibroEnabled{"Vibration"};
};

VibrationState& State() { return Service<VibrationState>(); }

}  // namespace

bool Vibration::IsEnabled() { return State().enabled && State().available; }
PlainEvent<bool>& Vibration::OnVibroEnabled() { return State().vibroEnabled; }

void Vibration::SetEnabled(bool enabled, bool save_settings) {
  State().enabled = enabled;
  if (save_settings) {
    Store::Set(kEnabledKey, enabled ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  // Passes on the player's choice, which can differ from `IsEnabled` once the plug-in has failed.
  OnVibroEnabled().Invoke(enabled);
}

void Vibration::Vibrate(std::int64_t milliseconds) {
  // Leaves before the plug-in is looked up, so a platform that is not allowed does not count as a
  // failure and `available` stays as it was.
  if (!IsEnabled() || !IsAllowPlatform(Device::Profile().platform)) return;
  VibrationPlugin* plugin = Device::plugins().vibration();
  State().available =
      plugin != nullptr && Utils::Try("Vibration: com.zoraruzeza.nativevibration.Vibration class not found!\n",
                                      [&] { plugin->Vibrate(milliseconds); });
}
