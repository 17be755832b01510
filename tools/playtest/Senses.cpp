/*
 * Turns engine positions, measured from the bottom of the screen, into the top-left pixels that
 * players use, and tells from the playing clips whether a voice is heard.
 */
#include "tools/playtest/Senses.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UiEvents.h"

namespace playtest {

namespace {

// On a screen 720 high, 700 from the bottom becomes 20 from the top.
Vec2 FromTop(Vec2 point) { return {point.x, static_cast<float>(Screen::Size().y) - point.y}; }

}  // namespace

Vec2 ScreenPoint(Vec2 world) { return FromTop(Camera::Main()->WorldToScreen(world)); }

Vec2 ScreenPoint(Handle<Object> object) { return FromTop(UiEvents::ScreenPoint(*object)); }

Rect ScreenArea(const Rect& world) {
  // The flip gives the world's lower corner the larger y, so the two corners cannot serve as min
  // and max as they are.
  const Vec2 corner = ScreenPoint(world.min);
  return Rect{corner, corner}.Including(ScreenPoint(world.max));
}

bool OnScreen(Vec2 point) { return Rect{{}, Vec2(Screen::Size() - 1)}.Contains(point); }

bool VoiceSpeaking() {
  return std::ranges::any_of(World::FindAll<AudioSource>(), [](const Handle<AudioSource>& source) {
    const auto from = [&](const char* folder) { return source->clip()->path().find(folder) != std::string::npos; };
    return source->playing() && (from("/MultiLanguage/") || from("/RateMeModuleRes/"));
  });
}

}  // namespace playtest
