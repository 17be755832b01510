#pragma once

#include "engine/device/Plugins.h"

/// Working stand-ins for a tablet's plug-ins, from which nothing leaves the machine. Each lasts as long as the engine.
class StandIns : public Plugins {
 public:
  VibrationPlugin* vibration() override;
  AdService& ads() override;
  NotificationPlugin& notifications() override;
  AnalyticsService& sdkAnalytics() override;
  AnalyticsService& engineAnalytics() override;
};
