/*
 * Measures lines of letters and draws them as white bitmaps with SDL_ttf, after FriBidi has found
 * their visual order. Runs cuts a line into stretches that can be shaped in one go, Prepare sets
 * up the face for one of them, and Width or Set then measures or draws it. Faces are opened on
 * first use and shared through fonts_, so they still carry the settings of the last run and must
 * go through Prepare before each use. Runs whose font cannot be opened are skipped.
 */
#include "platform/common/TtfTypesetter.h"

#include <SDL_ttf.h>
#include <fribidi.h>

#include "engine/core/Log.h"
#include "engine/ui/Markup.h"

namespace {

// Width divides by this, so its result is for a font size of one: 320 pixels measured here become
// 2.5, which is 100 pixels at size 40.
constexpr int kMeasuringSize = 128;
constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";

struct Family {
  const char* regular;
  const char* bold;

  const char* For(const Letter& letter) const { return letter.bold ? bold : regular; }
};

constexpr Family kAndika{"andika/Andika-Regular.ttf", "andika/Andika-Bold.ttf"};
constexpr Family kNoto{"noto/NotoSans-Regular.ttf", "noto/NotoSans-Bold.ttf"};
constexpr Family kArabic{"noto/NotoSansArabic-Regular.ttf", "noto/NotoSansArabic-Bold.ttf"};
constexpr Family kDevanagari{"noto/NotoSansDevanagari-Regular.ttf", "noto/NotoSansDevanagari-Bold.ttf"};
constexpr Family kHebrew{"noto/NotoSansHebrew-Regular.ttf", "noto/NotoSansHebrew-Bold.ttf"};
constexpr Family kThai{"noto/NotoSansThai-Regular.ttf", "noto/NotoSansThai-Bold.ttf"};
constexpr Family kEastAsian{"wqy/wqy-microhei.ttc", "wqy/wqy-microhei.ttc"};

struct Script {
  char32_t first, last;
  const char* tag;
  Family family;
};

/// The first match counts.
constexpr Script kScripts[] = {
    {0x0370, 0x03FF, "Grek", kNoto},      {0x0400, 0x052F, "Cyrl", kAndika},     {0x0590, 0x05FF, "Hebr", kHebrew},
    {0x0600, 0x077F, "Arab", kArabic},    {0x0900, 0x097F, "Deva", kDevanagari}, {0x0E00, 0x0E7F, "Thai", kThai},
    {0x2E80, 0x9FFF, "Hani", kEastAsian}, {0xAC00, 0xD7AF, "Hang", kEastAsian},  {0x0000, 0x10FFFF, "Latn", kAndika},
};

// The search stops short of the last entry, and finding nothing yields just that entry. So there
// is a script for every code: 0x0416 gives "Cyrl", 0x0041 falls through to "Latn".
const Script& ScriptOf(char32_t code) {
  return *std::find_if(std::begin(kScripts), std::end(kScripts) - 1,
                       [&](const Script& script) { return code >= script.first && code <= script.last; });
}

/// Joiners and accents only work within the run of the letter before them.
bool Clings(char32_t code) { return code == 0x200C || code == 0x200D || (code >= 0x0300 && code <= 0x036F); }

int WidthOf(TTF_Font* face, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(face, text.c_str(), &width, nullptr);
  return width;
}

/// White letters; no pixels if there is nothing to see.
Bitmap Render(TTF_Font* face, const std::string& text) {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};
  // A clear pixel all round keeps the edges smooth when the picture is drawn between pixels.
  Bitmap bitmap({surface->w + 2, surface->h + 2});
  for (int y = 0; y < surface->h; ++y) {
    // The pitch counts bytes and may include padding, so rows are found by it and not by the
    // width.
    const Uint32* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / sizeof(Uint32);
    for (int x = 0; x < surface->w; ++x) {
      const auto alpha = static_cast<std::uint8_t>(row[x] >> 24);
      // White multiplied by its coverage: an alpha of 128 gives 128 in all four channels.
      bitmap.at(x + 1, y + 1) = {alpha, alpha, alpha, alpha};
    }
  }
  return bitmap;
}

}  // namespace

// Neighbouring letters drawn with one font, script, direction and colour. The letters are a view
// into the caller's line, which must outlive the run.
struct TtfTypesetter::Run {
  std::span<const Letter> letters;
  const char* font;
  const Script* script;
  int level;  ///< Odd levels read from right to left.
  // Visual position of the run's first letter in reading order.
  int place;

  // The first letter of the earlier run speaks for all of it. A clinging letter joins whatever its
  // own font or colour, since shaping cannot combine it across two runs.
  bool Continues(const Run& before) const {
    const Letter &mine = letters.front(), &theirs = before.letters.front();
    return Clings(mine.code) ||
           (font == before.font && script == before.script && level == before.level && mine.color == theirs.color);
  }
};

TtfTypesetter::TtfTypesetter() {
  if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Fonts cannot be used: {}", TTF_GetError()));
}

TtfTypesetter::~TtfTypesetter() {
  // Faces must be closed while the library is still running; left to the member's own destructor,
  // they would go after TTF_Quit.
  fonts_.clear();
  TTF_Quit();
}

std::string TtfTypesetter::PlainFontFile() { return std::string(kFontFolder) + kNoto.regular; }

TtfTypesetter::Font& TtfTypesetter::Open(const char* file) {
  if (const auto found = fonts_.find(file); found != fonts_.end()) return found->second;
  const std::string path = std::string(kFontFolder) + file;
  Font font{{TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont}, kMeasuringSize};
  if (font.face) {
    TTF_SetFontHinting(font.face.get(), TTF_HINTING_NONE);  // So that widths are in proportion to the size.
  } else {
    Log::Missing("font {}", path);
  }
  // A face that failed to open is stored too, so a missing file is tried and logged only once.
  return fonts_.emplace(file, std::move(font)).first->second;
}

bool TtfTypesetter::Has(const char* file, char32_t code) {
  TTF_Font* face = Open(file).face.get();
  return face != nullptr && TTF_GlyphIsProvided32(face, code) != 0;
}

// Tries the script's own family, then two broader ones, each in the letter's weight. The last
// resort is returned unchecked, so the result is never null but may lack the letter, which is why
// Knows asks Has again.
const char* TtfTypesetter::FontFor(const Letter& letter) {
  for (const Family& family : {ScriptOf(letter.code).family, kNoto, kEastAsian}) {
    if (Has(family.For(letter), letter.code)) return family.For(letter);
  }
  return kAndika.regular;
}

bool TtfTypesetter::Knows(char32_t code) { return Has(FontFor({.code = code}), code); }

std::vector<TtfTypesetter::Run> TtfTypesetter::Runs(std::span<const Letter> line) {
  if (line.empty()) return {};
  std::vector<FriBidiChar> codes(line.size());
  std::ranges::transform(line, codes.begin(), &Letter::code);
  std::vector<FriBidiStrIndex> places(line.size());
  std::vector<FriBidiLevel> levels(line.size());
  // Lets the first letter with a direction of its own decide that of the whole line.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (fribidi_log2vis(codes.data(), static_cast<FriBidiStrIndex>(codes.size()), &direction, nullptr, places.data(),
                      nullptr, levels.data()) == 0) {
    return {};
  }
  std::vector<Run> runs;
  for (std::size_t index = 0; index < line.size(); ++index) {
    const Run next{line.subspan(index, 1), FontFor(line[index]), &ScriptOf(codes[index]), levels[index], places[index]};
    if (!runs.empty() && next.Continues(runs.back())) {
      // Letters are visited in reading order, so the joined view stays unbroken.
      runs.back().letters = {runs.back().letters.begin(), next.letters.end()};
    } else {
      runs.push_back(next);
    }
  }
  // From reading order to left-to-right order. Two Latin letters and three Hebrew ones have places
  // 0, 1, 4, 3, 2, so the runs sort by 0 and 4.
  std::ranges::sort(runs, {}, &Run::place);
  return runs;
}

TTF_Font* TtfTypesetter::Prepare(const Run& run, int pixelSize, int outline) {
  Font& font = Open(run.font);
  TTF_Font* face = font.face.get();
  if (face == nullptr) return nullptr;
  // Either change empties the font's store of glyphs.
  if (std::exchange(font.pixelSize, pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);
  if (TTF_GetFontOutline(face) != outline) TTF_SetFontOutline(face, outline);
  TTF_SetFontScriptName(face, run.script->tag);
  // The text itself stays in reading order; shaping lays odd levels out from the right.
  TTF_SetFontDirection(face, run.level % 2 == 1 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  return face;
}

float TtfTypesetter::Width(std::span<const Letter> line) {
  int width = 0;
  for (const Run& run : Runs(line)) {
    if (TTF_Font* face = Prepare(run, kMeasuringSize, 0)) width += WidthOf(face, ToUtf8(run.letters));
  }
  return static_cast<float>(width) / kMeasuringSize;
}

SetLine TtfTypesetter::Set(std::span<const Letter> line, int pixelSize, int outline) {
  SetLine set;
  for (const Run& run : Runs(line)) {
    TTF_Font* face = Prepare(run, pixelSize, outline);
    if (face == nullptr) continue;
    const std::string text = ToUtf8(run.letters);
    // Steps back over the outline and the clear pixel, so that the letters themselves start at the
    // pen: at width 50 with an outline of 2, the picture starts at 47.
    const Pixels corner(set.width - outline - 1, TTF_FontAscent(face) - outline + 1);
    Bitmap bitmap = Render(face, text);
    if (!bitmap.pixels.empty()) set.runs.push_back({std::move(bitmap), corner, run.letters.front().color});
    // The outline does not move the pen: 104 pixels measured with an outline of 2 advance it by
    // 100. A run without a picture still takes up its width.
    set.width += WidthOf(face, text) - 2 * outline;
  }
  return set;
}
