#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"

struct Letter {
  char32_t code;
  bool bold = false;
  std::optional<Color> color;  ///< None for the text's own.
};

/// A line as white pictures, one for each stretch of one font, direction and colour.
struct SetLine {
  struct Run {
    Bitmap bitmap;
    Pixels corner;  ///< Its top left, from the start of the baseline, with y up.
    std::optional<Color> color;
  };

  std::vector<Run> runs;
  int width = 0;
};

/// What the engine needs of a machine to write. It is given single lines, in reading order and in any script.
class Typesetter {
 public:
  virtual ~Typesetter() = default;

  /// At a font size of 1.
  virtual float Width(std::span<const Letter> line) = 0;
  /// With an `outline`, only a stroke that reaches that many pixels beyond the letters.
  virtual SetLine Set(std::span<const Letter> line, int pixelSize, int outline) = 0;
  /// A TrueType file with Latin and Cyrillic letters, for the developer overlays.
  virtual std::string PlainFontFile() = 0;
};
