#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

// What a player sees and hears. Points on the screen are in pixels from its top left, as `Hand` takes them.
namespace playtest {

Vec2 ScreenPoint(Vec2 world);
/// Also for buttons and whatever else is on a canvas.
Vec2 ScreenPoint(Handle<Object> object);
Rect ScreenArea(const Rect& world);
bool OnScreen(Vec2 point);

/// Whether a recorded line is being spoken.
bool VoiceSpeaking();
inline auto Silence() {
  return Until([] { return !VoiceSpeaking(); });
}

}  // namespace playtest
