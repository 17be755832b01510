/*
 * Hides its object at creation unless an update for Android is already known, and otherwise waits
 * for the version check to report one. A click opens the store page.
 */
#include "engine/device/Device.h"
#include "engine/ui/UiEvents.h"
#include "framework/core/CheckVersionModule.h"
#include "framework/core/ConstSettings.h"

/// Shows itself once a newer version is known, and leads to the store.
class UpdateAppButton : public Component, public UiClickReceiver {
  void OnCreate() override {
    if (Device::IsAndroid() && CheckVersionModule::IsAvailableUpdateApp()) return;
    // Subscribed before the object is hidden, because this event is what brings it back.
    CheckVersionModule::OnVersionChecked().Add({this, &UpdateAppButton::OnVersionChecked});
    object().SetActive(false);
  }

  void OnVersionChecked(const std::string&) {
    if (CheckVersionModule::IsAvailableUpdateApp()) object().SetActive(true);
  }

  void OnPointerClick(const UiPointer&) override { Device::Open(ConstSettings::GetApplicationMarketURL()); }
};

REGISTER_COMPONENT(UpdateAppButton);
