/*
 * Lays out and draws trees of rectangles, and maps between them and the screen. LayOutAll fits
 * each live canvas to the screen and walks down from it, parents before children. Draw walks the
 * same members, carrying scale, transparency and clipping in the painter. An overlay canvas has
 * screen pixels as its world units, so ToScreen needs no camera for it.
 */
#include "engine/ui/UiCanvas.h"

#include <tuple>

#include "engine/core/Roster.h"
#include "engine/core/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiGroup.h"

REGISTER_COMPONENT(UiCanvas);

namespace {

Affine ScaleAbout(Vec2 centre, Vec2 scale) {
  // The origin makes up for the scaling, so the centre stays put: about x = 10 at scale 0.5 it is
  // 5, and 10 maps to 5 + 5.
  return {.x = {scale.x, 0, 0}, .y = {0, scale.y, 0}, .origin = {centre - centre * scale, 0}};
}

/// Sets the painter up for an object and all beneath it.
void ApplyLook(const Object& object, Painter& painter) {
  Painter::Veil veil = painter.veil();
  if (const auto group = object.Get<UiGroup>(); group && group->live()) veil.alpha *= group->alpha;
  if (const auto control = object.Get<Control>(); control && control->live()) {
    // Only the picture is squashed, so the object's scale stays free for tweens and clips.
    const Vec2 centre = object.toWorld().Point(UiRect::AreaOf(object).centre());
    painter.SetView(painter.view() * ScaleAbout(centre, control->DrawnScale()));
    veil.alpha *= control->DrawnAlpha();
  }
  if (const auto rect = object.Get<UiRect>(); rect && rect->clip) {
    // Comes after the squash, so that the clip follows the view in which the contents are drawn.
    veil.ClipTo((painter.view() * object.toWorld()).Bounds(rect->area()));
  }
  painter.SetVeil(veil);
}

// View and veil are put back at the end, so what an object does to them reaches its own branch but
// not its siblings. An alpha of zero skips the whole branch.
void DrawTree(const Object& object, Painter& painter) {
  const Affine view = painter.view();
  const Painter::Veil veil = painter.veil();
  ApplyLook(object, painter);
  if (painter.veil().alpha > 0) {
    for (const auto& component : object.components()) {
      auto* drawable = dynamic_cast<Drawable*>(component.get());
      // Drawing the canvas on the root object from here would start this walk again without end.
      if (drawable != nullptr && drawable->live() && !dynamic_cast<UiCanvas*>(drawable)) drawable->Draw(painter);
    }
    UiCanvas::ForEachMember(object, [&](const Object& member) { DrawTree(member, painter); });
  }
  painter.SetView(view);
  painter.SetVeil(veil);
}

}  // namespace

void UiCanvas::Describe(Schema<UiCanvas>& schema) {
  schema.Extends<Drawable>()
      .CreateOrder(-950)  // Before the rectangles that hang on it.
      .Field("mode", &UiCanvas::mode)
      .Field("reference", &UiCanvas::reference)
      .Field("match", &UiCanvas::match);
}

void UiCanvas::OnCreate() {
  Service<Roster<UiCanvas>>().Add(this);
  object().GetOrAdd<UiRect>();
  FitScreen();
}

std::vector<Handle<UiCanvas>> UiCanvas::All() {
  std::vector<Handle<UiCanvas>> all;
  Service<Roster<UiCanvas>>().ForEach([&](UiCanvas& canvas) {
    if (canvas.live()) all.emplace_back(canvas);
  });
  // In drawing order: overlays come after the others, then layer and order decide, and at a tie
  // the larger z goes first. The stable sort keeps the roster's order for what is still equal.
  std::ranges::stable_sort(all, {}, [](const Handle<UiCanvas>& canvas) {
    const bool overlay = canvas->mode == CanvasMode::Overlay;
    return std::tuple(overlay, overlay ? SortingLayer::UI : canvas->sortingLayer, canvas->order,
                      -canvas->object().position().z);
  });
  return all;
}

std::vector<Handle<Object>> UiCanvas::Members(const Object& parent) {
  std::vector<Handle<Object>> members = parent.Children();
  std::erase_if(members, [](const Handle<Object>& child) { return !IsMember(*child); });
  return members;
}

void UiCanvas::LayOutAll() {
  for (const Handle<UiCanvas>& canvas : All()) {
    canvas->FitScreen();
    LayOut(canvas->object());
  }
}

void UiCanvas::FitScreen() {
  if (mode != CanvasMode::Overlay) return;
  const Vec2 screen(Screen::Size());
  const Vec2 ratio = screen / glm::max(reference, Vec2(1));
  // A screen of 2000 by 2000 with a reference of 1000 by 500 has ratios 2 and 4. Without match the
  // smaller, 2, lets the whole reference fit; a match of 0 gives 2, of 1 gives 4, and of 0.5 about
  // 2.83.
  const float scale = match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
  const Handle<Object> parent = object().parent();
  rect()->anchor = {};
  rect()->pivot = Vec2(0.5F);
  rect()->size = screen / scale;
  object().SetPosition(screen / 2.F);
  // Dividing by the parent's scale cancels it, so that one unit of the canvas covers `scale`
  // pixels.
  object().SetLocalScale(scale / glm::max(parent ? parent->scale() : Vec3(1), Vec3(1e-6F)));
}

// The order matters: the rectangle follows its parent first, the layout then divides that up, and
// the children follow last, with the places they were just given.
void UiCanvas::LayOut(Object& object) {
  if (const auto rect = object.Get<UiRect>()) rect->Follow();
  if (const auto layout = object.Get<Layout>(); layout && layout->live()) layout->Arrange();
  ForEachMember(object, [](Object& member) { LayOut(member); });
}

Affine UiCanvas::ToScreen(const Object& object) {
  const Handle<UiCanvas> canvas = object.GetAbove<UiCanvas>();
  // An object beneath no canvas is seen through the main camera as well.
  const Handle<Camera> camera = canvas && canvas->mode == CanvasMode::Overlay ? nullptr : Camera::Main();
  return camera ? camera->ToPixels(Screen::Size()) * object.toWorld() : object.toWorld();
}

std::optional<Vec2> UiCanvas::ScreenToLocal(const Object& object, Vec2 point) {
  const Affine map = ToScreen(object);
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  // The determinant of the two axes. It is zero when the object is scaled flat or seen edge on,
  // and then no single local point lies under the screen point.
  const float area = cross(Vec2(map.x), Vec2(map.y));
  if (area == 0) return std::nullopt;
  const Vec2 arm = point - Vec2(map.origin);
  // Solves for both coordinates by Cramer's rule. With axes (2, 0) and (0, 4) and an arm of (6,
  // 8), 24 and 16 over 8 give (3, 2).
  return Vec2(cross(arm, Vec2(map.y)), cross(Vec2(map.x), arm)) / area;
}

Rect UiCanvas::Bounds() const {
  Rect bounds = object().toWorld().Bounds(UiRect::AreaOf(object()));
  for (const Handle<Drawable>& drawable : object().AllBeneath<Drawable>()) {
    // A canvas is a Drawable too, and asking this one for its bounds here would never end.
    if (drawable.As<UiCanvas>()) continue;
    const Rect part = drawable->Bounds();
    bounds = bounds.Including(part.min).Including(part.max);
  }
  return bounds;
}

void UiCanvas::Draw(Painter& painter) { DrawTree(object(), painter); }
