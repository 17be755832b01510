/*
 * Wraps a Cairo image surface, reached through its context, onto which other canvases are scaled
 * and captions are written before it is saved.
 */
#include "tools/playtest/Canvas.h"

#include <cairo.h>

#include "tools/playtest/CreateFile.h"

namespace playtest {

Canvas::Canvas(Pixels size) : size_(size), context_(nullptr, cairo_destroy) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
  context_.reset(cairo_create(surface));
  // The context holds its own reference, so the surface lives exactly as long as it is needed.
  cairo_surface_destroy(surface);
}

Canvas::Canvas(const Bitmap& frame) : Canvas(frame.size) {
  cairo_surface_t* surface = cairo_get_target(context_.get());
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  // Packs a pixel as Cairo's RGB24 wants it and drops alpha: 255, 128, 0 becomes 0xFF8000. Rows of
  // four-byte pixels have no padding, so one pass covers them all.
  std::ranges::transform(frame.pixels, pixels, [](Rgba pixel) { return pixel.r << 16 | pixel.g << 8 | pixel.b; });
  cairo_surface_mark_dirty(surface);
}

void Canvas::Place(const Canvas& picture, Pixels topLeft, Pixels size) {
  cairo_t* context = context_.get();
  // A picture 400 wide placed at a width of 200 is scaled by 0.5.
  const Vec2 scale = Vec2(size) / Vec2(picture.size_);
  cairo_save(context);
  cairo_translate(context, topLeft.x, topLeft.y);
  cairo_scale(context, scale.x, scale.y);
  cairo_set_source_surface(context, cairo_get_target(picture.context_.get()), 0, 0);
  cairo_paint(context);
  cairo_restore(context);
}

void Canvas::Write(const std::string& text, Pixels baseline) {
  cairo_t* context = context_.get();
  cairo_select_font_face(context, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(context, 18);
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_move_to(context, baseline.x, baseline.y);
  cairo_show_text(context, text.c_str());
}

void Canvas::Save(const std::string& path) const {
  // Makes the missing folders. The returned stream closes at once, before Cairo opens the path
  // itself.
  CreateFile(path);
  if (cairo_surface_write_to_png(cairo_get_target(context_.get()), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace playtest
