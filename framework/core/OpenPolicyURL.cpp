#include "engine/device/Device.h"
#include "framework/core/PointerClickBase.h"
#include "framework/core/VyxSettings.h"

/// Opens the privacy policy or the terms of use when clicked, and hides where there are none.
class OpenPolicyURL : public PointerClickBase {
 public:
  static void Describe(Schema<OpenPolicyURL>& schema) {
    schema.Field("openTermsOfUse", &OpenPolicyURL::openTermsOfUse);
  }

  const std::string& GetURL() const {
    const VyxSettingsData& settings = VyxSettings::settings();
    if (Device::IsIos()) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
  }

  bool openTermsOfUse = false;

 private:
  void OnStart() override {
    if (GetURL().empty()) object().SetActive(false);
  }
  void Click(const UiPointer&) override { Device::Open(GetURL()); }
};

REGISTER_COMPONENT(OpenPolicyURL);
