#include "framework/core/ServiceContainer.h"

#include "engine/core/Service.h"
#include "engine/scene/World.h"

namespace {

struct Container {
  Handle<Object> object;
};

}  // namespace

Handle<Object> ServiceContainer::gameObject() {
  Handle<Object>& container = Service<Container>().object;
  if (!container) container = World::LastingScene().root().AddChild("ServiceContainer");
  return container;
}

Handle<Object> ServiceContainer::Instantiate(const Template& original) { return original.Instantiate(gameObject()); }
