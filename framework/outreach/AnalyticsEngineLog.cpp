#include "framework/outreach/AnalyticsEngineLog.h"

#include "engine/core/Startup.h"
#include "engine/device/Device.h"
#include "engine/device/Plugins.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/Utils.h"

namespace {

AnalyticsService::Parameter ToParameter(const AnalyticsField& field) {
  if (const int* whole = std::get_if<int>(&field.value)) return {field.key, std::int64_t{*whole}};
  if (const float* number = std::get_if<float>(&field.value)) return {field.key, double{*number}};
  return {field.key, field.text()};
}

void Send(const std::string& event, const AnalyticsFields& fields) {
  AnalyticsService::Parameters parameters;
  if (event == EnumName(AnalyticsEvents::LogScreen)) {
    if (fields.empty()) return;
    parameters = {{"screen", AnalyticsManager::ScreenName(fields)}};
  } else if (!AnalyticsManager::IsStartOrClose(event)) {
    std::ranges::transform(fields, std::back_inserter(parameters), &ToParameter);
  }
  Device::plugins().engineAnalytics().LogEvent(event, parameters);
}

}  // namespace

ON_STARTUP(BeforeFirstScene, AnalyticsEngineLog::Subscrbe);

void AnalyticsEngineLog::Subscrbe() {
  AwakeStatic::Done();
  if (Device::IsIos()) {
    Device::plugins().engineAnalytics().SetUserTrackingLimited(true);
    Device::plugins().engineAnalytics().SetDeviceStatisticsEnabled(false);
  }
  AnalyticsManager::OnLogEvent().Remove(&Log);
  AnalyticsManager::OnLogEvent().Add(&Log);
}

void AnalyticsEngineLog::Log(const std::string& event, const AnalyticsFields& fields) {
  Utils::Try("Engine analytics", [&] { Send(event, fields); });
}
