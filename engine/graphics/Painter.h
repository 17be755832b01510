#pragma once

#include <vector>

#include "engine/graphics/Damage.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/Picture.h"

Rgba Premultiply(const Color& color);

/// Gathers a frame's shapes, and hands what shows of them to the device in as few batches as their order allows.
/// Their textures must last until then.
class Painter {
 public:
  /// What fades and cuts off all that is drawn.
  struct Veil {
    float alpha = 1;
    std::optional<Rect> clip;  ///< In pixels.

    void ClipTo(const Rect& pixels) { clip = clip ? clip->Within(pixels) : pixels; }
  };

  struct Fill {
    Texture* texture = nullptr;  ///< None is plain white.
    Texture* mask = nullptr;     ///< Stretched over the quad; its alpha multiplies what is drawn.
  };

  explicit Painter(GraphicsDevice& device) : device_(device) {}

  /// Sets how the points of all that follows become pixels.
  void SetView(const Affine& toPixels) { toPixels_ = toPixels; }
  const Affine& view() const { return toPixels_; }
  void SetVeil(const Veil& veil) { veil_ = veil; }
  /// While it is set, what is drawn is only made ready for a frame to come.
  void SetAhead(bool ahead) { ahead_ = ahead; }
  const Veil& veil() const { return veil_; }

  /// Fills `area`, placed by `toWorld`, with the part `uv` of the texture.
  void DrawQuad(const Affine& toWorld, const Rect& area, const Rect& uv, const Color& color, Fill fill);
  /// Vertices that are in pixels already.
  void DrawTriangles(std::span<const Vertex> vertices, Texture* texture, const std::optional<Rect>& clip = {});
  /// Hands the frame to the device, over the background. With `unlessUnchanged`, only what looks other than on the
  /// screen is drawn, and nothing, with false returned, if nothing does.
  bool Finish(Pixels frameSize, Color background, bool offScreen, bool unlessUnchanged = false);

 private:
  /// What a frame shows, as its shapes came.
  struct Look {
    struct Part {
      DrawState state;
      std::size_t first, count;  ///< In `vertices`.
    };

    Pixels size;
    Color background;
    std::uint64_t textureChanges = 0;
    std::vector<Part> parts;
    std::vector<Vertex> vertices;

    std::span<const Vertex> VerticesOf(const Part& part) const {
      return std::span(vertices).subspan(part.first, part.count);
    }
  };

  struct Shape {
    Fill fill;
    DrawState state;
    Vec2 span;  ///< The pixels that the texture's whole width and height would take.
    bool quad, ahead;
    std::size_t first, count;  ///< In `vertices_`.
  };

  Shape& Add(std::span<const Vertex> vertices, Fill fill, Veil veil);
  void PrepareTextures();
  void TakeLook(Pixels frameSize, Color background);
  Damage Compare();
  void TrimQuads(Pixels frameSize);
  void SendBatches(const Rect& area);

  GraphicsDevice& device_;
  Affine toPixels_;
  Veil veil_;
  bool ahead_ = false;
  std::vector<Shape> shapes_;
  std::vector<Vertex> vertices_, batch_;
  Look look_, shown_;  ///< This frame's, and the last one's on the screen.
};
