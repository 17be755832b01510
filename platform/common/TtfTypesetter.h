#pragma once

#include <map>
#include <memory>

#include "engine/ui/Typesetter.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

/// Writes with SDL2_ttf and the system's fonts, each opened on first need. It needs no window. SDL2_ttf shapes one run
/// of one script and direction at a time, so a line is cut into such runs here, and FriBidi puts them in order.
class TtfTypesetter final : public Typesetter {
 public:
  TtfTypesetter();
  ~TtfTypesetter() override;

  float Width(std::span<const Letter> line) override;
  SetLine Set(std::span<const Letter> line, int pixelSize, int outline) override;
  std::string PlainFontFile() override;

  /// Whether some font has it; otherwise it is drawn as an empty box.
  bool Knows(char32_t code);

 private:
  struct Run;
  struct Font {
    std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)> face;
    int pixelSize;
  };

  Font& Open(const char* file);
  bool Has(const char* file, char32_t code);
  const char* FontFor(const Letter& letter);
  /// From left to right.
  std::vector<Run> Runs(std::span<const Letter> line);
  /// The run's font, set up for it; none if its file is missing.
  _TTF_Font* Prepare(const Run& run, int pixelSize, int outline);

  std::map<std::string_view, Font> fonts_;
};
