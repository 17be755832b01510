#include "framework/outreach/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"
#include "framework/outreach/Characters.h"

namespace {

constexpr std::string_view kTag = "Analytics ► ";

void LogStartApplication() { AnalyticsManager::Log(AnalyticsEvents::StartApplication, ""); }

void OnActiveSceneChanged(const std::string& scene) {
  if (scene == "None") return;
  const int mode = AnalyticsManager::game_mode();
  std::string name = mode > 0 ? fmt::format("{}_{}", scene, mode) : scene;
  Utils::Try("AnalyticsManager OnScreenViewLog", [&] { AnalyticsManager::OnScreenViewLog()(name, scene); });
  if (!name.empty()) AnalyticsManager::Log(AnalyticsEvents::LogScreen, name);
}

struct Hub {
  Hub() {
    World::ActiveSceneChanged().Add(&OnActiveSceneChanged);
    NextFrameCall::Add(&LogStartApplication);
  }

  Event<const std::string&, const AnalyticsFields&> logEvent;
  Callback<std::string&, const std::string&> screenViewLog;
  int gameMode = 0;
};

struct ToText {
  std::string operator()(std::monostate) const { return ""; }
  std::string operator()(bool value) const { return value ? "True" : "False"; }
  std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

std::string AnalyticsField::text() const { return std::visit(ToText(), value); }

void AnalyticsManager::Log(AnalyticsEvents event_name, const std::string& value) { Log(EnumName(event_name), value); }

void AnalyticsManager::Log(const std::string& event_name, const std::string& value) {
  Log(event_name, value.empty() ? AnalyticsFields() : AnalyticsFields{{kMessageKey, value}});
}

void AnalyticsManager::Log(const std::string& event_name, const AnalyticsFields& fields) {
  if (event_name.empty() || IsLongerThan(event_name, kLongestName)) {
    Log::Error("{}Invalid parameter name: Param names can be 1..{} characters long!", kTag, kLongestName);
  } else if (Device::IsMobile()) {
    OnLogEvent().Raise(event_name, fields);
  }
}

Event<const std::string&, const AnalyticsFields&>& AnalyticsManager::OnLogEvent() { return Service<Hub>().logEvent; }
Callback<std::string&, const std::string&>& AnalyticsManager::OnScreenViewLog() { return Service<Hub>().screenViewLog; }

int AnalyticsManager::game_mode() { return Service<Hub>().gameMode; }
void AnalyticsManager::SetGameMode(int mode) { Service<Hub>().gameMode = mode; }

std::string AnalyticsManager::ConvertFieldsToString(const AnalyticsFields& fields) {
  std::string text;
  for (const AnalyticsField& field : fields) text += (text.empty() ? "" : ";") + field.key + ":" + field.text();
  return text;
}

bool AnalyticsManager::validateParam(const std::string& param) {
  if (param.find_first_of(" :.") == std::string::npos) return true;
  Log::Error(
      "{}Invalid parameter name: Param names may only contain alphanumeric characters and underscores '_', and must "
      "start with an alphabetic character.\nName: {}",
      kTag, param);
  return false;
}

bool AnalyticsManager::IsStartOrClose(const std::string& event) {
  return event == EnumName(AnalyticsEvents::StartApplication) || event == EnumName(AnalyticsEvents::CloseApplication);
}

std::string AnalyticsManager::ScreenName(const AnalyticsFields& fields) {
  const auto found = std::ranges::find(fields, kMessageKey, &AnalyticsField::key);
  if (found == fields.end()) throw std::invalid_argument("a screen was logged without a message");
  return found->text();
}
