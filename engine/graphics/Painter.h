#pragma once

#include <vector>

#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/Picture.h"

Rgba Premultiply(const Color& color);

/// Gathers triangles, and hands them to the device in as few batches as their order allows.
class Painter {
 public:
  /// What fades and cuts off all that is drawn.
  struct Veil {
    float alpha = 1;
    std::optional<Rect> clip;  ///< In pixels.

    void ClipTo(const Rect& pixels) { clip = clip ? clip->Within(pixels) : pixels; }
  };

  explicit Painter(GraphicsDevice& device) : device_(device) {}

  /// Sets how the points of all that follows become pixels.
  void SetView(const Affine& toPixels) { toPixels_ = toPixels; }
  const Affine& view() const { return toPixels_; }
  void SetVeil(const Veil& veil) { veil_ = veil; }
  const Veil& veil() const { return veil_; }

  /// The sprite's texture, as detailed as it must be for the sprite to be drawn placed by `toWorld`.
  TextureId TextureOf(const Sprite& sprite, const Affine& toWorld) const;
  /// Fills `area`, placed by `toWorld`, with the part `uv` of the state's texture.
  void DrawQuad(const Affine& toWorld, const Rect& area, const Rect& uv, const Color& color, const DrawState& state);
  /// Vertices that are in pixels already.
  void DrawTriangles(std::span<const Vertex> vertices, const DrawState& state);
  void Flush();

 private:
  GraphicsDevice& device_;
  Affine toPixels_;
  Veil veil_;
  DrawState state_;
  std::vector<Vertex> batch_;
};
