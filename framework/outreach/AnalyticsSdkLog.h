#pragma once

#include "engine/device/Plugins.h"
#include "framework/outreach/AnalyticsManager.h"

/// The sink that passes events on to the analytics SDK.
class AnalyticsSdkLog {
 public:
  static void Subscribe();
  static void Log(const std::string& event, const AnalyticsFields& fields);
  /// Throws for an integer that does not fit in 32 bits.
  static AnalyticsService::Parameter GetParameter(const AnalyticsField& field);
};
