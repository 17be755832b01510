#pragma once

#include <span>

#include "engine/ui/UiRect.h"

/// Base of what places the active children of its object, in their order. Its canvas calls it.
class Layout : public Component {
 public:
  static void Describe(Schema<Layout>& schema);

  void Arrange();

  float spacing = 0;
  float padding = 0;
  /// Its own rectangle grows or shrinks to hold them all, as the content of a scroll view must.
  bool fitContent = false;

 protected:
  virtual void Arrange(std::span<const Handle<UiRect>> items) = 0;

  /// Its rectangle without the padding.
  Vec2 Room() const;
  /// Does what `fitContent` asks along one axis.
  void Hold(int axis, float length);
  /// `corner` counts to the right and down from the top left of the room.
  void Place(UiRect& item, Vec2 corner, Vec2 size) const;
};
