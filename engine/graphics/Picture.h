#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Codec.h"

class Texture;

/// A rectangle of a texture with a size in the world.
struct Sprite {
  std::string name;  ///< Its piece's, or else its file's.
  std::shared_ptr<Texture> texture;
  Rect uv;      ///< `min` is the top left corner.
  Rect bounds;  ///< In world units around its pivot.
  float pixelsPerUnit = 100;
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// "props/apple" or "cast/tumka#nose"; nothing if there is no such sprite.
SpriteRef FindSprite(std::string_view name);

DECLARE_CODEC(SpriteRef);

/// A baked SVG.
struct Picture {
  static constexpr std::string_view kExtension = ".picture";

  struct Piece {
    std::string name;
    int parent;
    Vec2 pivot;  ///< In world units from the picture's origin.
    bool hidden;
    SpriteRef sprite;  ///< Its own shapes, if it has any.
  };

  /// Kept for the whole run; nothing if there is no such picture.
  static const Picture* Find(const std::string& name);
  /// Throws a `DataError` if an index read from somewhere else than the content, a download say, is damaged.
  static void Check(const std::string& index, const std::string& file);

  std::vector<Piece> pieces;  ///< In drawing order. The first is the picture itself.
};
