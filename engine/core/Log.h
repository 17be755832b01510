#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/core/Event.h"

/// `Missing` is a clip, state or the like that was asked for and is not there: harmless to the player, a failure in
/// the tests. `Exception` is anything that threw or failed to load.
enum class LogLevel { Info, Warning, Error, Exception, Missing };

/// The log. It only passes lines on; the program that runs the engine decides where they go.
class Log {
 public:
  static void Write(LogLevel level, const std::string& text);
  static Event<LogLevel, const std::string&>& Written();

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Missing(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Missing, fmt::format(format, std::forward<Args>(args)...));
  }
};
