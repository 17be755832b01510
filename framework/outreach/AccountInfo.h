#pragma once

#include "engine/device/DeviceProfile.h"
#include "engine/device/Web.h"

/// Reads a maker's page in a store.
class AccountInfo {
 public:
  /// `result` gets an app's id, or an empty text.
  AccountInfo(PlatformKind platform, Callback<const std::string&> result)
      : platform_(platform), result_(std::move(result)) {}

  /// Finds the first app listed there. This object need not outlive the call.
  WebRequestRef LoadMostImportantApp(const std::string& accountID) const;

 private:
  std::string FirstApp(const WebReply& reply) const;

  PlatformKind platform_;
  Callback<const std::string&> result_;
};
