/*
 * Turns UTF-8 into letters with a style, and letters back into UTF-8. Both readers take codes off
 * the front of a shrinking view, and the styled one first offers a bracketed stretch to OpenTags,
 * whose state gives each later letter its weight and colour.
 */
#include "engine/ui/Markup.h"

#include <bit>

#include "engine/scene/Codec.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr std::pair<std::string_view, Color> kColorNames[] = {
    {"black", {0, 0, 0}},   {"white", {1, 1, 1}}, {"grey", {0.5, 0.5, 0.5}}, {"red", {1, 0, 0}},
    {"green", {0, 0.5, 0}}, {"blue", {0, 0, 1}},  {"yellow", {1, 1, 0}},     {"orange", {1, 0.65F, 0}},
};

// Needs text that is not empty, and takes at least one byte of it, so the loops that call it come
// to an end.
char32_t TakeCode(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  // The shift strips the length marks: E2 82 AC has three leading ones, keeps 2 from E2 and ends
  // as 0x20AC.
  char32_t code = lead & (0x7FU >> length);
  for (int taken = 1; taken < length; ++taken) {
    // The byte that breaks the sequence stays in the text and is read next as a start of its own.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code <= 0x10FFFF ? code : kReplacement;
}

std::optional<Color> ColorNamed(std::string_view name) {
  for (const auto& [known, color] : kColorNames) {
    if (known == name) return color;
  }
  return ParseColor(name);
}

struct OpenTags {
  /// False if it is no tag.
  bool Obey(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    const auto color = tag.starts_with(kColor) ? ColorNamed(tag.substr(kColor.size())) : std::nullopt;
    if (color) {
      colors.push_back(color);
    } else if (tag == "/color" && colors.size() > 1) {
      colors.pop_back();
    } else if (tag == "b") {
      // Counted, so that nested bold ends with its last closing tag.
      ++bold;
    } else if (tag == "/b" && bold > 0) {
      --bold;
    } else {
      return false;
    }
    return true;
  }

  int bold = 0;
  // The lowest entry means no colour and is never popped, so back() is valid.
  std::vector<std::optional<Color>> colors{std::nullopt};
};

}  // namespace

std::vector<Letter> PlainLetters(std::string_view text) {
  std::vector<Letter> letters;
  while (!text.empty()) letters.push_back({.code = TakeCode(text)});
  return letters;
}

std::vector<Letter> StyledLetters(std::string_view text) {
  std::vector<Letter> letters;
  OpenTags tags;
  while (!text.empty()) {
    // A bracket that opens no tag becomes one letter and reading goes on behind it: "<<b>" gives
    // "<" and then bold.
    const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
    if (close != std::string_view::npos && tags.Obey(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
    } else {
      letters.push_back({TakeCode(text), tags.bold > 0, tags.colors.back()});
    }
  }
  return letters;
}

std::string ToUtf8(std::span<const Letter> letters) {
  std::string text;
  for (const Letter& letter : letters) {
    const char32_t code = letter.code;
    int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // For 0x20AC two bytes trail, so the shifted mask ends in E0, and with the top bits, 2, makes
    // E2. The cast drops the higher bits.
    text += static_cast<char>(trailing == 0 ? code : 0xFF80U >> trailing | code >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
  }
  return text;
}
