#pragma once

#include <string_view>

enum class StartupMoment { BeforeFirstScene, AfterFirstScene };

/// A function that the engine calls once as it starts. Hooks of one moment run in the order of their names.
struct StartupHook {
  StartupHook(StartupMoment moment, std::string_view name, void (*function)()) noexcept;

  static void RunAll(StartupMoment moment);

  StartupMoment moment;
  std::string_view name;
  void (*function)();
  const StartupHook* next;
};

#define ENGINE_JOIN_EXPANDED(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)

/// In a source file: `ON_STARTUP(AfterFirstScene, PauseManager::Init);`
#define ON_STARTUP(moment, function) \
  static const StartupHook ENGINE_JOIN(kStartupHook, __LINE__)(StartupMoment::moment, #function, &function)
