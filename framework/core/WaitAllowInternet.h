#pragma once

#include <functional>
#include <optional>

#include "engine/device/DeviceProfile.h"
#include "engine/routine/Routine.h"
#include "framework/core/ServiceTexts.h"

class WarningPanel;

/// Waits until the device has an acceptable connection, and explains the wait with a panel. Await it, or run it as a
/// routine.
class WaitAllowInternet {
 public:
  using Condition = std::function<bool()>;

  /// The first ends the wait by answering false, the second hides the panel.
  explicit WaitAllowInternet(Condition IsStillWaitReachable = {}, Condition isDisplayDialog = {})
      : IsStillWaitReachable_(std::move(IsStillWaitReachable)), isDisplayDialog_(std::move(isDisplayDialog)) {}

  /// The player's choice not to load over the carrier's network. It is not stored.
  static bool& isUseWiFiOnly();
  static std::string LangTextWaitNetworcConnection() { return ServiceTexts::WaitingForNetwork(); }

  bool dialogVisible() const { return dialogVisible_; }
  std::optional<Reachability> currentReachability() const { return currentReachability_; }
  /// One frame of the wait; false once it is over.
  bool Step();

  operator Routine() const { return Play(*this); }
  Routine operator co_await() const { return Play(*this); }

 private:
  static Routine Play(WaitAllowInternet self);
  void ShowMessage();
  void HideMessage();

  Condition IsStillWaitReachable_, isDisplayDialog_;
  std::optional<Reachability> currentReachability_;
  Handle<WarningPanel> panel_;
  bool dialogVisible_ = false;
};

class NetworkReachabilityHandler {
 public:
  static bool& isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly(); }
  static WaitAllowInternet WaitAllowLoading(WaitAllowInternet::Condition IsStillWaitReachable = {},
                                            WaitAllowInternet::Condition isDisplayDialog = {}) {
    return WaitAllowInternet(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
  }
  static std::string LangTextWaitNetworcConnection() { return ServiceTexts::WaitingForNetwork(); }
};
