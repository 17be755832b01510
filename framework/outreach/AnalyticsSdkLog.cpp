#include "framework/outreach/AnalyticsSdkLog.h"

#include "engine/core/Log.h"
#include "engine/core/Startup.h"
#include "engine/device/Device.h"
#include "framework/core/Utils.h"
#include "framework/outreach/Characters.h"

namespace {

constexpr std::size_t kLongestText = 100;

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

void LogScreenView(const AnalyticsFields& fields) {
  AnalyticsService::Parameters parameters{
      {AnalyticsService::kScreenNameParameter, AnalyticsManager::ScreenName(fields)},
      {AnalyticsService::kScreenClassParameter, "game.scene"}};
  for (const AnalyticsField& field : fields) {
    if (field.key != AnalyticsManager::kMessageKey) parameters.push_back(AnalyticsSdkLog::GetParameter(field));
  }
  Device::plugins().sdkAnalytics().LogEvent(AnalyticsService::kScreenViewEvent, parameters);
}

void Send(const std::string& event, const AnalyticsFields& fields) {
  if (event == EnumName(AnalyticsEvents::LogScreen)) {
    if (!fields.empty()) LogScreenView(fields);
    return;
  }
  AnalyticsService::Parameters parameters;
  if (!AnalyticsManager::IsStartOrClose(event)) {
    std::ranges::transform(fields, std::back_inserter(parameters), &AnalyticsSdkLog::GetParameter);
  }
  Device::plugins().sdkAnalytics().LogEvent(event, parameters);
}

}  // namespace

ON_STARTUP(AfterFirstScene, AnalyticsSdkLog::Subscribe);

void AnalyticsSdkLog::Subscribe() {
  if (AnalyticsManager::OnLogEvent().Contains(&Log)) return;
  if (Device::Profile().debugBuild) Log::Info("Analytics ► The SDK's sink is attached.");
  AnalyticsManager::OnLogEvent().Add(&Log);
}

void AnalyticsSdkLog::Log(const std::string& event, const AnalyticsFields& fields) {
  Utils::Try("SDK analytics",
             [&] { Send(std::string(FirstCharacters(event, AnalyticsManager::kLongestName)), fields); });
}

AnalyticsService::Parameter AnalyticsSdkLog::GetParameter(const AnalyticsField& field) {
  const auto convert = [&]<class T>(const T& value) -> AnalyticsService::Value {
    if constexpr (std::same_as<T, std::monostate>) {
      return std::int64_t{0};
    } else if constexpr (std::signed_integral<T>) {
      if (!std::in_range<std::int32_t>(value)) throw std::overflow_error(field.key + " does not fit in 32 bits");
      return std::int64_t{value};
    } else if constexpr (std::floating_point<T>) {
      return double{value};
    } else {
      return std::string(FirstCharacters(Trimmed(field.text()), kLongestText));
    }
  };
  return {field.key, std::visit(convert, field.value)};
}
