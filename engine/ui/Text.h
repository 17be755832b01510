#pragma once

#include <memory>

#include "engine/ui/UiGraphic.h"

class Paragraphs;

/// Words in a rectangle, in any script. The pointer passes through it unless told otherwise.
class Text : public UiGraphic {
 public:
  static void Describe(Schema<Text>& schema);

  Text();
  ~Text() override;

  /// The font size that is drawn: `size`, or less with `bestFit`.
  float FittedSize();
  /// The room that the lines take at that size.
  Vec2 Extent();

  void Draw(Painter& painter) override;

  std::string text;
  float size = 30;
  Anchor align;  ///< One of the nine points.
  bool wrap = true;
  /// Shrinks the letters, down to `minSize`, until all fit the rectangle.
  bool bestFit = false;
  float minSize = 10;
  /// Whether `<b>` and `<color=…>` are obeyed.
  bool tags = true;
  float outline = 0;
  Color outlineColor{0.23F, 0.16F, 0.29F};

 private:
  struct Measured;
  struct Drawn;

  const Paragraphs& paragraphs();
  float WrapWidth(float fontSize) const;
  const Drawn& Rasterised(float pixelsPerUnit);

  std::unique_ptr<Measured> measured_;
  std::unique_ptr<Drawn> drawn_;
};
