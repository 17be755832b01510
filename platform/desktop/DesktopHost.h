/*
 * Describes the machine, opens links and governs the screen saver through Linux and SDL.
 */
#pragma once

#include "engine/device/Host.h"

/// A Linux desktop.
class DesktopHost final : public Host {
 public:
  void Describe(DeviceProfile& profile) override;
  void Open(const std::string& address) override;
  void SetSleepTimeout(int seconds) override;
};
