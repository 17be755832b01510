#pragma once

#include "framework/outreach/AnalyticsManager.h"

/// The sink that passes events on to the engine's analytics service.
class AnalyticsEngineLog {
 public:
  static void Subscrbe();
  static void Log(const std::string& event, const AnalyticsFields& fields);
};
