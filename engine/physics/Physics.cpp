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

/// Greater for what a finger meets first.
auto Prominence(const Handle<Collider>& collider) {
  Object& object = collider->object();
  Handle<Drawable> picture = object.GetBeneath<Drawable>();
  if (!picture) picture = object.GetAbove<Drawable>();
  return std::tuple(-object.position().z, picture ? picture->sortingLayer : SortingLayer::Default,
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
  std::ranges::sort(all, std::greater(), Prominence);
  return all;
}

void Physics::Step() {
  Service<Simulation>().Step();
  Service<Overlaps>().Step();
}
