/*
 * Draws the layer of each piece into an image of its own in two passes: librsvg first measures
 * where the layer has ink, then that area alone is rendered, searched for pixels that are not
 * clear, and cropped. One parsed handle serves all the pieces. SVG units become pixels by a scale
 * worked out for each piece, and the crop is turned back into SVG units for the cutout's box.
 */
#include "tools/bake/Painter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

namespace bake {
namespace {

/// Clear pixels kept around the paint, so that a sprite's outline is smoothed by filtering and not cut by its quad.
/// There are none at the viewBox's edge: a sky must stay solid up to there, and tiles must meet without a seam.
constexpr int kBorder = 2;
constexpr int kLongestSide = 8192;

/// Pixels from `left` and `top` up to but not including `right` and `bottom`.
struct Area {
  int left, top, right, bottom;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return width() <= 0 || height() <= 0; }
  // With a margin of 3 and a limit that starts at 0, a left of 1 becomes 0, not -2.
  Area GrownWithin(int margin, const Area& limit) const {
    return {std::max(left - margin, limit.left), std::max(top - margin, limit.top),
            std::min(right + margin, limit.right), std::min(bottom + margin, limit.bottom)};
  }
};

// Starts from an area turned inside out, so that an image without paint counts as empty. Rows are
// visited downwards, so the last one with paint sets `bottom`.
Area PaintedArea(const Image& image) {
  Area area{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y) {
    const std::uint32_t* row = image.row(y);
    int left = 0, right = image.width;
    while (left < right && row[left] == 0) ++left;
    while (left < right && row[right - 1] == 0) --right;
    if (left < right) area = {std::min(area.left, left), std::min(area.top, y), std::max(area.right, right), y + 1};
  }
  return area;
}

// `area` must lie within the image, as nothing checks the bounds here.
Image Crop(const Image& image, const Area& area) {
  Image part(area.width(), area.height());
  for (int y = 0; y < part.height; ++y) std::copy_n(image.row(area.top + y) + area.left, part.width, part.row(y));
  return part;
}

// Takes over the error, so that it is freed even as the exception leaves. Null means success and
// does nothing.
void ThrowIfSet(GError* error, int line) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  if (owned) throw SvgError(line, owned->message);
}

class Painter {
 public:
  explicit Painter(const Drawing& drawing) : viewBox_(drawing.viewBox) {
    GError* error = nullptr;
    const std::string& svg = drawing.layers;
    handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    // A failure to load concerns the whole SVG, so it is reported at the root's line. The drawing
    // must have at least one piece.
    ThrowIfSet(error, drawing.pieces[0].line);
  }

  Cutout Paint(const Piece& piece) const {
    if (piece.layer.empty()) return {};
    // A whole number of pixels spans the viewBox, so that its edges fall between pixels.
    const Area whole{0, 0, static_cast<int>(std::ceil(viewBox_.width * piece.density)),
                     static_cast<int>(std::ceil(viewBox_.height * piece.density))};
    // A width of 100.5 at density 1 takes 101 pixels, so the scale is 101 / 100.5, a little above
    // the density. The two axes are rounded separately and may differ slightly.
    const Point scale{whole.right / viewBox_.width, whole.bottom / viewBox_.height};
    // One pixel more than the border leaves room for paint that comes out slightly beyond the
    // measured ink.
    const Area area = Measure(piece, scale).GrownWithin(kBorder + 1, whole);
    if (area.empty()) return {};
    // Checked before `Render`, so that no oversized image is allocated.
    if (std::max(area.width(), area.height()) > kLongestSide) {
      throw SvgError(piece.line, fmt::format("over {} pixels long: split it or lower its data-density", kLongestSide));
    }
    const Image image = Render(piece, scale, area);
    const Area painted = PaintedArea(image);
    if (painted.empty()) return {};
    const Area kept = painted.GrownWithin(kBorder, {0, 0, image.width, image.height});
    // Both offsets are pixels and add up before the division. With a viewBox x of -50, a scale of
    // 2, `area.left` 10 and `kept.left` 1, the box starts at -50 + 11 / 2 = -44.5.
    return {Crop(image, kept),
            {viewBox_.x + (area.left + kept.left) / scale.x, viewBox_.y + (area.top + kept.top) / scale.y,
             kept.width() / scale.x, kept.height() / scale.y}};
  }

 private:
  RsvgRectangle viewport() const { return {0, 0, viewBox_.width, viewBox_.height}; }

  /// At native size, because librsvg's geometry ignores the viewport's scale.
  Area Measure(const Piece& piece, Point scale) const {
    const RsvgRectangle port = viewport();
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle_.get(), ("#" + piece.layer).c_str(), &port, &ink, nullptr, &error);
    ThrowIfSet(error, piece.line);
    // Clamping comes before the cast, so ink far outside the viewBox cannot overflow the int. The
    // far edges are exclusive, hence the + 1: ink from 2.5 to 7.2 at scale 2 gives 5 to 15.
    const auto column = [&](double x) { return static_cast<int>(std::clamp(x, 0., port.width) * scale.x); };
    const auto row = [&](double y) { return static_cast<int>(std::clamp(y, 0., port.height) * scale.y); };
    return {column(ink.x), row(ink.y), column(ink.x + ink.width) + 1, row(ink.y + ink.height) + 1};
  }

  Image Render(const Piece& piece, Point scale, const Area& area) const {
    Image image(area.width(), area.height());
    // The surface draws straight into the image's pixels and does not own them, so they must
    // outlive it.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.row(0)), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * 4);
    cairo_t* context = cairo_create(surface);
    // Translating before scaling keeps the offset in pixels: at scale 2 with `area.left` 10, x = 8
    // lands on 16 - 10 = 6.
    cairo_translate(context, -area.left, -area.top);
    cairo_scale(context, scale.x, scale.y);
    const RsvgRectangle port = viewport();
    GError* error = nullptr;
    rsvg_handle_render_layer(handle_.get(), context, ("#" + piece.layer).c_str(), &port, &error);
    // Both are released before the error is looked at, so that a throw does not leak them.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    ThrowIfSet(error, piece.line);
    return image;
  }

  Box viewBox_;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
};

}  // namespace

// Pieces without paint still get an entry, so a cutout has the same index as its piece.
std::vector<Cutout> PaintPieces(const Drawing& drawing) {
  const Painter painter(drawing);
  std::vector<Cutout> cutouts;
  cutouts.reserve(drawing.pieces.size());
  for (const Piece& piece : drawing.pieces) cutouts.push_back(painter.Paint(piece));
  return cutouts;
}

}  // namespace bake
