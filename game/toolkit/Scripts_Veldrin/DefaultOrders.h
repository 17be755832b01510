#pragma once

#include "engine/graphics/Drawable.h"

/// Remembers the order that each drawable had before a sorter first raised it, so that raising does not add up.
class DefaultOrders {
 public:
  /// Gives the sprites and order setters of this one object `base` plus their own orders.
  void Apply(const Object& object, int base);
  /// Gives a drawable its own order back, and forgets it.
  void Restore(Drawable& drawable);

 private:
  struct Entry {
    Handle<Drawable> drawable;
    int order;
  };

  int Of(Drawable& drawable);

  std::unordered_map<std::uint64_t, Entry> entries_;
};
