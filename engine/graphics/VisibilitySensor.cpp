/*
 * Looks in each late update for a live drawable, on the object or beneath it, whose bounds overlap
 * the view of a live camera that includes its layer, and raises an event when the answer has
 * changed.
 */
#include "engine/graphics/VisibilitySensor.h"

#include "engine/core/Roster.h"
#include "engine/core/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"

REGISTER_COMPONENT(VisibilitySensor);

namespace {

bool Sees(const Camera& camera, const Object& top) {
  const Rect view = camera.View();
  bool seen = false;
  top.Visit(Inactive::Skip, [&](const Object& object) {
    if (seen || !camera.layers.Includes(object)) return;
    const Handle<Drawable> drawable = object.Get<Drawable>();
    seen = drawable && drawable->live() && view.Overlaps(drawable->Bounds());
  });
  return seen;
}

}  // namespace

void VisibilitySensor::OnLateUpdate() {
  bool seen = false;
  Service<Roster<Camera>>().ForEach(
      [&](const Camera& camera) { seen = seen || (camera.live() && Sees(camera, object())); });
  // Stored before the event is raised, so a handler that asks visible() gets the new answer.
  if (std::exchange(visible_, seen) != seen) (seen ? becameVisible : becameInvisible).Raise();
}
