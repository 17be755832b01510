/*
 * Cuts letters into words once, with their widths and the blanks behind them, and then wraps by
 * adding up those numbers. The lines are views into the stored letters, so they must not outlive
 * the Paragraphs.
 */
#include "engine/ui/Paragraphs.h"

namespace {

/// Chinese and Japanese have no blanks; a line may end between any two signs, but not before punctuation.
bool BeginsWord(char32_t code) { return code >= 0x3040 && code <= 0x9FFF; }

bool IsBlank(char32_t code) { return code == ' ' || code == '\t' || code == '\r'; }

}  // namespace

Paragraphs::Paragraphs(std::vector<Letter> letters, Typesetter& typesetter) : letters_(std::move(letters)) {
  const std::size_t count = letters_.size();
  const float blank = count > 0 ? typesetter.Width({{Letter{.code = ' '}}}) : 0;
  for (std::size_t next = 0; next < count;) {
    const std::size_t begin = next;
    const auto ends = [&](char32_t code) {
      // The first letter may itself begin a word, hence the test on next; without it the word
      // would be empty and the loop would not advance.
      return IsBlank(code) || code == '\n' || (next > begin && BeginsWord(code));
    };
    while (next < count && !ends(letters_[next].code)) ++next;
    const std::size_t end = next;
    while (next < count && IsBlank(letters_[next].code)) letters_[next++].code = ' ';
    const float gap = blank * static_cast<float>(next - end);
    const bool endsLine = next == count || letters_[next].code == '\n';
    // Steps over the line break. Two in a row leave an empty word, and so an empty line, but one
    // at the very end adds none.
    if (endsLine) ++next;
    words_.push_back({begin, end, typesetter.Width(std::span(letters_).subspan(begin, end - begin)), gap, endsLine});
  }
}

std::vector<Paragraphs::Line> Paragraphs::Wrap(float width) const {
  std::vector<Line> lines;
  for (auto word = words_.begin(); word != words_.end(); ++word) {
    const std::size_t begin = word->begin;
    float used = word->width;
    // The last word has endsLine set, which keeps word[1] within the list. At width 10, words of 4
    // with gaps of 1 go two to a line, 9 wide.
    for (; !word->endsLine && used + word->gap + word[1].width <= width; ++word) used += word->gap + word[1].width;
    lines.push_back({std::span(letters_).subspan(begin, word->end - begin), used});
  }
  return lines;
}

Vec2 Paragraphs::Extent(float width) const {
  Vec2 extent;
  for (const Line& line : Wrap(width)) extent = {std::max(extent.x, line.width), extent.y + kLineHeight};
  return extent;
}
