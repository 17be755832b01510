#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

enum class AnalyticsEvents {
  StartApplication = 0,
  CloseApplication = 1,
  LogScreen = 2,
  Promo = 3,
  VersionApplication = 4,
  Custom = 7,
  LevelComplete = 10,
  DownloadFromServer = 11,
  Notification = 12,
};

struct AnalyticsField {
  using Value = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

  /// The value as text.
  std::string text() const;

  std::string key;
  Value value;
};

using AnalyticsFields = std::vector<AnalyticsField>;

/// Hands named events to the sinks, on mobile platforms only. From its first use on it reports the start of the
/// application and every change of scene by itself.
class AnalyticsManager {
 public:
  static constexpr std::size_t kLongestName = 40;
  static constexpr const char* kMessageKey = "message";

  /// A value that is not empty becomes the field "message".
  static void Log(AnalyticsEvents event_name, const std::string& value);
  static void Log(const std::string& event_name, const std::string& value);
  static void Log(const std::string& event_name, const AnalyticsFields& fields);

  static Event<const std::string&, const AnalyticsFields&>& OnLogEvent();
  /// May rewrite the screen's name (the first argument; the second is the scene's), or empty it to log nothing.
  static Callback<std::string&, const std::string&>& OnScreenViewLog();

  /// Appended to the names of screens while it is above 0.
  static int game_mode();
  static void SetGameMode(int mode);

  static std::string ConvertFieldsToString(const AnalyticsFields& fields);
  static bool validateParam(const std::string& param);

  /// For the sinks: whether it is one of the two events that are sent without their fields.
  static bool IsStartOrClose(const std::string& event);
  /// For the sinks: the field "message" of a "LogScreen". Throws if there is none.
  static std::string ScreenName(const AnalyticsFields& fields);
};
