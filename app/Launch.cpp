#include "app/Launch.h"

#include "engine/core/Names.h"
#include "engine/scene/World.h"

bool StartGame(Engine& engine) {
  const std::string& chosen = engine.options().firstScene;
  if (chosen.empty()) return engine.Start(kStartUpScene);
  if (World::HasSceneFile(chosen)) return engine.Start(World::HasSceneFile(kStartUpScene) ? kStartUpScene : chosen);
  Log::Missing("scene {}", chosen);
  return false;
}

std::string LogLine(LogLevel level, const std::string& text) {
  // A failure's text begins with its file and line, where editors look for them.
  return level == LogLevel::Exception ? text : EnumName(level) + ": " + text;
}
