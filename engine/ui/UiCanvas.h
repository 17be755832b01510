#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/ui/UiRect.h"

enum class CanvasMode { Overlay, World };

/// The top of a tree of UI. It draws all beneath it in tree order, sprites included. An overlay fills the screen over
/// what the cameras drew, sorted among overlays by `order`, and the positions of its objects are screen points. A
/// canvas in the world is as large as its rectangle and is sorted like a sprite.
class UiCanvas : public Drawable {
 public:
  static void Describe(Schema<UiCanvas>& schema);

  /// The live canvases, back to front.
  static std::vector<Handle<UiCanvas>> All();
  /// Brings all rectangles and layouts up to date. The engine does so before and after each frame's logic.
  static void LayOutAll();

  /// From the space of any object, on a canvas or not, to screen points.
  static Affine ToScreen(const Object& object);
  /// Nothing if the object is scaled to nothing.
  static std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 point);

  Rect Bounds() const override;
  void Draw(Painter& painter) override;
  Handle<UiRect> rect() const { return object().Get<UiRect>(); }
  /// The children of one of its objects that are its to draw: active, and not canvases themselves.
  static std::vector<Handle<Object>> Members(const Object& parent);
  /// Visits those children in order without gathering them first, for the walks of every frame. The visitor may change
  /// what lies beneath each child, but not the children of `parent`.
  template <class Visitor>
  static void ForEachMember(const Object& parent, Visitor&& visit) {
    for (int index = 0; index < parent.childCount(); ++index) {
      const Handle<Object> child = parent.child(index);
      if (IsMember(*child)) visit(*child);
    }
  }

  CanvasMode mode = CanvasMode::Overlay;
  /// An overlay is scaled so that it is at least this large both ways…
  Vec2 reference{800, 600};
  /// …unless this asks for exactly that width (0), that height (1), or something between.
  std::optional<float> match;

 private:
  static bool IsMember(const Object& child) { return child.active() && !child.Get<UiCanvas>(); }

  void OnCreate() override;
  void FitScreen();
  static void LayOut(Object& object);
};
