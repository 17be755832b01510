#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Log.h"

/// The framework starts up in this scene, and goes on from there to the first one.
inline constexpr std::string_view kStartUpScene = "InitScene";

/// Starts the game, on whatever platform. False, with the reason in the log, if it cannot be started.
bool StartGame(Engine& engine);

/// An entry of the log as a terminal shows it.
std::string LogLine(LogLevel level, const std::string& text);
