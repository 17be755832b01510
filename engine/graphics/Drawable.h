#pragma once

#include "engine/scene/Object.h"

class Painter;

/// Back to front.
enum class SortingLayer { Default, UpRacoon, Tumka, DownRacon, DownRacoon, Dust, Layer_2, UI };

/// Anything with a colour that tweens and clips can change.
class Graphic : public Component {
 public:
  static void Describe(Schema<Graphic>& schema);

  Color color;
};

/// Something that cameras draw: by sorting layer, then order, then z (far first), then its place in the tree.
class Drawable : public Graphic {
 public:
  static void Describe(Schema<Drawable>& schema);

  /// In the world. What lies outside a camera's view is not asked to draw.
  virtual Rect Bounds() const = 0;
  virtual void Draw(Painter& painter) = 0;

  SortingLayer sortingLayer = SortingLayer::Default;
  int order = 0;
};
