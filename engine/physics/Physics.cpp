#include "engine/physics/Physics.h"

#include <tuple>

#include "engine/core/Roster.h"
#include "engine/core/Service.h"
#include "engine/graphics/Drawable.h"
#include "engine/physics/Overlaps.h"
#include "engine/physics/Simulation.h"

namespace {

/// Compares as the order in which the tree is drawn.
std::vector<int> PlaceInTree(Handle<Object> object) {
  std::vector<int> place;
  for (; object; object = object->parent()) place.insert(place.begin(), object->SiblingIndex());
  return place;
}

/// Greater for what a finger at the point meets first. A hit area is larger than its picture only to catch a finger
/// that misses by a little, so a picture under the finger goes before a neighbour's hit area drawn over it, and a
/// finger that misses every picture goes to the one whose picture's middle is nearest.
auto Prominence(const Handle<Collider>& collider, Vec2 point) {
  Object& object = collider->object();
  Handle<Drawable> picture = object.GetBeneath<Drawable>();
  if (!picture) picture = object.GetAbove<Drawable>();
  const bool onPicture = collider->IsOnPicture(point);
  const float offBy = onPicture ? 0 : glm::distance(collider->Middle(), point);
  return std::tuple(-object.position().z, onPicture, -offBy, picture ? picture->sortingLayer : SortingLayer::Default,
                    picture ? picture->order : 0, PlaceInTree(object), collider->id());
}

}  // namespace

Handle<Collider> Physics::At(Vec2 point, LayerMask layers) {
  const std::vector<Handle<Collider>> all = AllAt(point, layers);
  return all.empty() ? nullptr : all.front();
}

std::vector<Handle<Collider>> Physics::AllAt(Vec2 point, LayerMask layers) {
  std::vector<Handle<Collider>> all;
  Service<Roster<Collider>>().ForEach([&](Collider& collider) {
    if (collider.live() && layers.Includes(collider.object()) && collider.Contains(point)) all.emplace_back(collider);
  });
  std::ranges::sort(all, std::greater(),
                    [point](const Handle<Collider>& collider) { return Prominence(collider, point); });
  return all;
}

void Physics::Step() {
  Service<Simulation>().Step();
  Service<Overlaps>().Step();
}
