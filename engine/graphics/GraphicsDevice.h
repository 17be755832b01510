#pragma once

#include <optional>
#include <span>

#include "engine/graphics/Bitmap.h"

/// 0 is plain white.
using TextureId = std::uint32_t;

struct Vertex {
  Vec2 position;  ///< In pixels from the frame's bottom left corner.
  Vec2 uv;        ///< (0, 0) is the bitmap's top left corner.
  Rgba color;     ///< Premultiplied; multiplies the texture.
};

struct DrawState {
  TextureId texture = 0;
  std::optional<Rect> clip;  ///< In pixels, like the vertices.
  TextureId mask = 0;        ///< If there is one, its alpha multiplies what is drawn.
  Rect maskArea;             ///< The part of the texture over which the mask is stretched.

  bool operator==(const DrawState&) const = default;
};

/// What the engine needs of a machine to draw.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  /// The levels after the first, each half the size of the one before, are its mipmaps.
  virtual TextureId CreateTexture(std::span<const Bitmap> levels) = 0;
  /// Takes over the pixels from `min` up to but not including `end`, in a texture without mipmaps.
  virtual void UpdateTexture(TextureId texture, const Bitmap& bitmap, Pixels min, Pixels end) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  /// Starts a frame on the screen or, for a capture, off it. On the screen a frame may be drawn only in parts, the
  /// `redrawn` rectangles in pixels, which are cleared; the rest keeps the last frame's pixels. None means all.
  virtual void BeginFrame(Pixels size, Color background, bool offScreen, std::span<const Rect> redrawn) = 0;
  /// Three vertices to a triangle, blended over what is there.
  virtual void DrawTriangles(std::span<const Vertex> vertices, const DrawState& state) = 0;
  /// What has been drawn since the frame began.
  virtual Bitmap ReadFrame() = 0;
};
