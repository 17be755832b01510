#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// A mistake in an SVG file.
struct SvgError : std::runtime_error {
  SvgError(int line, const std::string& what) : std::runtime_error(what), line(line) {}

  int line;
};

/// In SVG units, y down.
struct Point {
  double x = 0, y = 0;
};

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

struct Piece {
  std::string name;
  int parent = -1;
  Point pivot;
  bool hidden = false;
  double density = 1;
  int line = 1;
  /// The id, in `Drawing::layers`, of the group with this piece's own shapes; empty if it has none.
  std::string layer;
};

/// An SVG taken apart.
struct Drawing {
  /// Throws `SvgError`. Shapes of the root that follow a piece are named after `name`.
  static Drawing Parse(const std::string& svg, const std::string& name);

  Box viewBox;
  /// In paint order, the root first.
  std::vector<Piece> pieces;
  /// An SVG with the same look, in which each piece can be drawn alone.
  std::string layers;
};

}  // namespace bake
