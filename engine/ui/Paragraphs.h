#pragma once

#include "engine/ui/Typesetter.h"

/// Text cut into measured words, so that it can be wrapped to any width without measuring again. All lengths are for a
/// font size of 1.
class Paragraphs {
 public:
  static constexpr float kLineHeight = 1.25F;
  static constexpr float kBaseline = 0.95F;  ///< Below a line's top.

  struct Line {
    std::span<const Letter> letters;
    float width = 0;
  };

  Paragraphs(std::vector<Letter> letters, Typesetter& typesetter);

  /// A word that is wider than `width` sticks out.
  std::vector<Line> Wrap(float width) const;
  /// The size of the wrapped text.
  Vec2 Extent(float width) const;

 private:
  struct Word {
    std::size_t begin, end;
    float width;
    float gap;  ///< The blanks after it.
    bool endsLine;
  };

  std::vector<Letter> letters_;
  std::vector<Word> words_;
};
