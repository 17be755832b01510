/*
 * Checks the connection once a second while enabled and switches the plug object to match. With
 * forAssetBundlesOnly set and asset bundles not allowed, no check starts, and presses are ignored
 * too.
 */
#include "engine/device/Device.h"
#include "engine/ui/UiEvents.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/VyxSettings.h"

/// Shows a marker while there is no connection.
class NoInternetPlug : public Component, public UiPressReceiver {
 public:
  static void Describe(Schema<NoInternetPlug>& schema) {
    schema.Field("plug", &NoInternetPlug::plug).Field("forAssetBundlesOnly", &NoInternetPlug::forAssetBundlesOnly);
  }

  Handle<Object> plug;
  bool forAssetBundlesOnly = false;

 private:
  void OnEnable() override {
    if (forAssetBundlesOnly && !VyxSettings::AllowedAssetBundles()) return;
    // Sets the marker at once instead of leaving it to the repeating call.
    Refresh();
    action_ = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Refresh}, 1);
  }

  void OnDisable() override { action_.Stop(); }

  void OnPointerDown(const UiPointer&) override {
    // Offline, a press selects this object.
    if (action_.running() && !Device::IsOnline()) UiEvents::Select(object());
  }

  void Refresh() { plug->SetActive(!Device::IsOnline()); }

  RoutineHandle action_;
};

REGISTER_COMPONENT(NoInternetPlug);
