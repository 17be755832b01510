/*
 * Turns a held pointer into sideways scrolling of the map. A press on an object tagged `map`
 * starts a drag, later frames move the map while the pointer is held and not over UI, and the
 * release ends it. The pointer's place decides only the direction; the distance comes from `speed`
 * and the frame time. Each step also puts off the idle countdown.
 */
#include "game/ProjectScripts/Map/TouchManager.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiEvents.h"
#include "game/ProjectScripts/Map/Main.h"

namespace {

// In world units; a smaller shift counts as a finger at rest.
constexpr float kLeastMove = 0.01F;
/// A finger further than this to the right of its press moves the map right; any other moves it left.
constexpr float kTurningPoint = 0.5F;

}  // namespace

REGISTER_COMPONENT(TouchManager);

void TouchManager::Describe(Schema<TouchManager>& schema) {
  schema.Field("Bg", &TouchManager::Bg)
      .Field("speed", &TouchManager::speed)
      .Field("_leftBound", &TouchManager::_leftBound)
      .Field("_rightBound", &TouchManager::_rightBound)
      .Operation("MoveMapSmoothly", &TouchManager::MoveMapSmoothly);
}

TouchManager::Ray TouchManager::GenerateMouseRay(Vec2 touchPos) {
  const Handle<Camera> camera = Camera::Main();
  return {Vec3(camera->ScreenToWorld(touchPos), camera->object().position().z), {0, 0, 1}};
}

bool TouchManager::IsPointerOverUIObject() { return UiEvents::Covers(Input::PointerPosition()); }

void TouchManager::OnUpdate() {
  // One branch runs per frame, so the frame of the press never moves the map.
  if (Input::PointerWentDown() && !MoveMap) {
    Press(Vec2(GenerateMouseRay().origin));
  } else if (Input::PointerHeld() && drag_ && !IsPointerOverUIObject()) {
    DragTo(Input::PointerInWorld().x);
  } else if (Input::PointerWentUp()) {
    drag_.reset();
  }
}

void TouchManager::Press(Vec2 point) {
  const auto hit = Physics::At(point);
  if (!hit) return;
  if (hit->tag() == "map") drag_ = Drag{point.x, point.x};
  if (hit->tag() == "start" || hit->tag() == "game") drag_.reset();
}

void TouchManager::DragTo(float x) {
  // For a press at 2, a finger at 2.6 gives 1 and one at 2.4 gives -1; exactly 2.5 gives 0, and
  // the map stays.
  const float side = glm::sign(x - drag_->pressX - kTurningPoint);
  if (std::abs(x - drag_->lastX) < kLeastMove || side == 0) return;
  Bg->SetPosition(Vec2(std::clamp(Bg->position().x + side * speed * Time::Delta(), _leftBound, _rightBound), 0));
  Map::Main::Instance()->PutOffTimer();
  // Set only after a real step, so slow movement adds up: at 0.004 a frame the third frame passes
  // `kLeastMove`.
  drag_->lastX = x;
}

Routine TouchManager::MoveMapSmoothly() {
  const float goal = _leftBound + 2;
  while (Bg->position().x != goal) {
    // The step is 0.2 units a frame whatever the frame time. `MoveTowards` does not overshoot,
    // which lets the loop end on an exact comparison.
    Bg->SetPosition(MoveTowards(Bg->position(), Vec3(goal, Bg->position().y, 1), 0.2F));
    co_await NextFrame();
  }
  MoveMap = false;
}
