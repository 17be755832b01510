#pragma once

#include <string>

#include "engine/device/Device.h"

/// The application's links to the stores, and its version as a number.
class ConstSettings {
 public:
  /// What the store knows this application by. On iOS that is empty until the store's record has been loaded.
  static std::string GetApplicationAlias(PlatformKind platform = Device::Profile().platform);
  /// Android and iOS have a store; a desktop has none.
  static bool HasStore() { return Device::IsAndroid() || Device::IsIos(); }
  /// Empty where there is no store.
  static std::string GetMarketURL(const std::string& app_alias);
  /// The same link, telling the store where the visitor came from.
  static std::string GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                const std::string& utm_medium, const std::string& utm_campaign,
                                const std::string& bundleName);
  static std::string GetApplicationMarketURL();

  /// All its digits in a row: 1210 for "1.2.10". 1 if that is no 32-bit number.
  static unsigned GetVersionNumber(std::string version_str = Device::Profile().applicationVersion);
};
