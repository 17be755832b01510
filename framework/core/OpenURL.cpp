/*
 * Opens the configured page on a click; on iOS a non-empty overrideForIOS takes the place of URL,
 * and an empty one falls back to it.
 */
#include "engine/device/Device.h"
#include "framework/core/PointerClickBase.h"

/// Opens a web page when clicked.
class OpenURL : public PointerClickBase {
 public:
  static void Describe(Schema<OpenURL>& schema) {
    schema.Field("URL", &OpenURL::URL).Field("overrideForIOS", &OpenURL::overrideForIOS);
  }

  std::string URL = "https://vyx.example";
  std::string overrideForIOS;

 private:
  void Click(const UiPointer&) override {
    Device::Open(Device::IsIos() && !overrideForIOS.empty() ? overrideForIOS : URL);
  }
};

REGISTER_COMPONENT(OpenURL);
