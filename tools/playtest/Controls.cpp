/*
 * Writes each input to the trace and then feeds it to the engine, so the trace has it ahead of
 * whatever it causes.
 */
#include "tools/playtest/Controls.h"

#include "engine/Engine.h"

namespace playtest {

void Controls::Point(PointerPhase phase, Pixels position) {
  // A move leaves the finger as it was, whether pressed or not.
  if (phase != PointerPhase::Move) pressed_ = phase == PointerPhase::Down;
  position_ = position;
  trace_.Write("pointer", {{"phase", TraceName(phase)}, {"x", position.x}, {"y", position.y}});
  Input::Feed(PointerEvent{phase, Vec2(position)});
}

void Controls::PressKey(const std::string& name) {
  trace_.Write("key", {{"name", name}});
  Input::Feed(KeyEvent{name, true});
  Input::Feed(KeyEvent{name, false});
}

void Controls::Minimise() {
  trace_.Write("minimise", {});
  Engine::Current().SetPaused(true);
  Engine::Current().SetPaused(false);
}

}  // namespace playtest
