/*
 * Sets orders as a base plus a remembered own order: with an own order of 3, bases 100 and then
 * 200 give 103 and then 203, not 303.
 */
#include "game/toolkit/Scripts_Veldrin/DefaultOrders.h"

#include "engine/graphics/SpriteRenderer.h"
#include "game/toolkit/Scripts_Veldrin/RendererOrderSetter.h"

void DefaultOrders::Apply(const Object& object, int base) {
  if (const auto setter = object.Get<RendererOrderSetter>()) setter->SetSortingOrder(base + Of(setter->renderer()));
  if (const auto sprite = object.Get<SpriteRenderer>()) sprite->order = base + Of(*sprite);
}

void DefaultOrders::Restore(Drawable& drawable) {
  // Without an entry the drawable stays as it is.
  if (const auto entry = entries_.extract(drawable.id())) drawable.order = entry.mapped().order;
}

int DefaultOrders::Of(Drawable& drawable) {
  if (!entries_.contains(drawable.id())) {
    // Entries of drawables that are gone are dropped only when a new one is added.
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.drawable; });
    entries_.emplace(drawable.id(), Entry{drawable, drawable.order});
  }
  return entries_.at(drawable.id()).order;
}
