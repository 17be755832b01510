/*
 * Keeps two objects in one shared Container: a root in the lasting scene and, as its child, a
 * canvas for UI. Each is built when its handle is found empty, and `Instantiate` and
 * `InstantiateUI` put their copies beneath them.
 */
#include "framework/core/ServiceContainer.h"

#include "engine/core/Service.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"

namespace {

constexpr int kServiceCanvasOrder = 32766;

struct Container {
  Handle<Object> object, canvas;
};

Handle<Object> ServiceCanvas() {
  // A reference, so that the assignment below fills the shared handle. With a copy, every call
  // would build another canvas.
  Handle<Object>& canvas = Service<Container>().canvas;
  if (!canvas) {
    canvas = ServiceContainer::gameObject()->AddChild("ServiceCanvas");
    canvas->Add<UiCanvas>()->order = kServiceCanvasOrder;
  }
  return canvas;
}

}  // namespace

Handle<Object> ServiceContainer::gameObject() {
  Handle<Object>& container = Service<Container>().object;
  if (!container) container = World::LastingScene().root().AddChild("ServiceContainer");
  return container;
}

Handle<Object> ServiceContainer::Instantiate(const Template& original) { return original.Instantiate(gameObject()); }

Handle<Object> ServiceContainer::InstantiateUI(const Template& original, bool atBeginning) {
  const Handle<Object> instance = original.Instantiate(ServiceCanvas());
  if (atBeginning) instance->SetSiblingIndex(0);
  return instance;
}
