#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/graphics/Painter.h"

class Camera;
class Drawable;

/// Draws a frame: what each camera sees, in order, and then the overlays.
class Renderer {
 public:
  Renderer();

  /// With `unlessUnchanged`, a frame that would look as the last one on the screen is not drawn, and false returned.
  bool DrawFrame(Pixels size, bool offScreen, bool unlessUnchanged = false);

 private:
  struct Entry {
    Drawable* drawable;
    int sortingLayer;
    int order;
    float nearness;
    int placeInTree;
  };

  void GatherCameras();
  void GatherDrawables();
  void Gather(const Object& object, float z, bool onCanvas);
  void Enter(Drawable& drawable, float z);
  void DrawView(const Camera& camera, Pixels size);
  void DrawOverlays(Pixels size);

  GraphicsDevice& device_;
  Painter painter_;
  std::vector<const Camera*> cameras_;
  std::map<std::uint64_t, Rect> lastViews_,
      views_;  ///< The last frame's and this one's, by camera: ids are not reused.
  std::vector<Entry> entries_;
};
