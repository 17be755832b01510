#pragma once

#include <vector>

#include "engine/device/DeviceProfile.h"
#include "engine/device/Host.h"

/// The same English desktop in every run. It only notes the links that it is to open.
class HeadlessHost final : public Host {
 public:
  void Describe(DeviceProfile& profile) override { profile.hardware.system = "Headless"; }
  void Open(const std::string& address) override { opened.push_back(address); }
  void SetSleepTimeout(int) override {}

  std::vector<std::string> opened;
};
