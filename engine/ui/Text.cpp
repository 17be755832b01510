/*
 * Draws text as textured quads, with two caches behind it. Measured holds the words cut and
 * measured at font size 1, and lasts until the text or the tags setting changes. Drawn holds the
 * textures, and lasts until the settings change or the zoom leaves its tolerance. Draw finds the
 * pixel scale, has Rasterised renew what is stale, and paints the strips from the point of
 * alignment.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Paragraphs.h"
#include "engine/ui/UiCanvas.h"

REGISTER_COMPONENT(Text);

namespace {

constexpr float kLargestPixelSize = 256;
/// Letters are set anew only when they are shown this much larger or smaller than they were set.
constexpr float kZoomTolerance = 1.2F;

Typesetter& TheTypesetter() { return Engine::Current().platform().typesetter; }

/// A run of letters on the graphics device.
struct Strip {
  std::unique_ptr<Texture> texture;
  Rect place;  ///< From the point to which the text is aligned.
  std::optional<Color> color;
};

// Takes the line by value because its bitmaps are moved into the textures.
void AddStrips(std::vector<Strip>& strips, SetLine line, Vec2 start, float unitsPerPixel) {
  for (SetLine::Run& run : line.runs) {
    const Vec2 size = Vec2(run.bitmap.size) * unitsPerPixel;
    // The run's corner is its top left with y up, so its height is taken off to reach the bottom.
    const Vec2 bottomLeft = start + Vec2(run.corner) * unitsPerPixel - Vec2(0, size.y);
    strips.push_back(
        {std::make_unique<BitmapTexture>(std::move(run.bitmap)), {bottomLeft, bottomLeft + size}, run.color});
  }
}

}  // namespace

struct Text::Measured {
  std::string text;
  bool tags;
  Paragraphs paragraphs;
};

// What was set, along with the settings and scale it was set for. A further property that alters
// the pictures belongs in Settings, or a change to it would go unnoticed.
struct Text::Drawn {
  struct Settings {
    float size, wrapWidth, outline;
    Anchor align;

    bool operator==(const Settings&) const = default;
  };

  Settings settings;
  float pixelsPerUnit;
  std::vector<Strip> outlines, letters;
};

void Text::Describe(Schema<Text>& schema) {
  schema.Extends<UiGraphic>()
      .Field("text", &Text::text)
      .Field("size", &Text::size)
      .Field("align", &Text::align)
      .Field("wrap", &Text::wrap)
      .Field("bestFit", &Text::bestFit)
      .Field("minSize", &Text::minSize)
      .Field("tags", &Text::tags)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor);
}

Text::Text() { blocksPointer = false; }
// Defined here, where Measured and Drawn are complete types, as their unique_ptr members need.
Text::~Text() = default;

const Paragraphs& Text::paragraphs() {
  if (!measured_ || measured_->text != text || measured_->tags != tags) {
    measured_ = std::make_unique<Measured>(
        Measured{text, tags, Paragraphs(tags ? StyledLetters(text) : PlainLetters(text), TheTypesetter())});
    // Settings does not include the words, so pictures of the old text have to be dropped here.
    drawn_.reset();
  }
  return measured_->paragraphs;
}

float Text::WrapWidth(float fontSize) const {
  // Paragraphs measures at font size 1, so a rectangle 400 wide holds 20 such units at size 20.
  return wrap ? area().size().x / fontSize : std::numeric_limits<float>::max();
}

float Text::FittedSize() {
  const auto fits = [&, room = area().size()](float fontSize) {
    const Vec2 extent = paragraphs().Extent(WrapWidth(fontSize)) * fontSize;
    return extent.x <= room.x && extent.y <= room.y;
  };
  // Goes down in steps of 1 from the full size. With a size of 30 and a minSize of 10 it tries 30,
  // 29 and so on to 11, and settles for 10 without a test, so the text may still stick out there.
  float fitted = size;
  while (bestFit && fitted > std::max(minSize, 1.F) && !fits(fitted)) fitted = std::max(fitted - 1, minSize);
  // Keeps the size above zero for the division in WrapWidth.
  return std::max(fitted, 1.F);
}

Vec2 Text::Extent() {
  const float fontSize = FittedSize();
  return paragraphs().Extent(WrapWidth(fontSize)) * fontSize;
}

const Text::Drawn& Text::Rasterised(float pixelsPerUnit) {
  const Paragraphs& words = paragraphs();
  const float fontSize = FittedSize();
  const Drawn::Settings settings{fontSize, WrapWidth(fontSize), outline, align};
  // Zero when nothing is set yet; that fails the lower bound below before drawn_ would be
  // dereferenced.
  const float zoom = drawn_ ? pixelsPerUnit / drawn_->pixelsPerUnit : 0;
  if (zoom < kZoomTolerance && zoom > 1 / kZoomTolerance && drawn_->settings == settings) return *drawn_;

  drawn_ = std::make_unique<Drawn>(Drawn{.settings = settings, .pixelsPerUnit = pixelsPerUnit});
  const auto pixelSize = static_cast<int>(std::clamp(std::round(fontSize * pixelsPerUnit), 1.F, kLargestPixelSize));
  // Derived from the rounded and limited pixel size, so that the text keeps its size in units: 200
  // at 2 pixels per unit is set at 256 instead of 400, and each pixel covers 0.78 units.
  const float unitsPerPixel = fontSize / static_cast<float>(pixelSize);
  const auto stroke = static_cast<int>(std::ceil(outline / unitsPerPixel));
  // The text's top above the point of alignment: nothing when aligned to the top, half the height
  // in the middle, the full height at the bottom.
  float top = words.Extent(settings.wrapWidth).y * fontSize * (1 - align.min.y);
  for (const Paragraphs::Line& line : words.Wrap(settings.wrapWidth)) {
    SetLine set = TheTypesetter().Set(line.letters, pixelSize, 0);
    // Reads the width before the line is moved away below.
    const Vec2 start(-static_cast<float>(set.width) * unitsPerPixel * align.min.x,
                     top - Paragraphs::kBaseline * fontSize);
    AddStrips(drawn_->letters, std::move(set), start, unitsPerPixel);
    if (stroke > 0)
      AddStrips(drawn_->outlines, TheTypesetter().Set(line.letters, pixelSize, stroke), start, unitsPerPixel);
    top -= Paragraphs::kLineHeight * fontSize;
  }
  return *drawn_;
}

void Text::Draw(Painter& painter) {
  // The canvas's scale counts and not the object's, or a panel that grows in would set its text anew in every frame.
  const Handle<UiCanvas> canvas = object().GetAbove<UiCanvas>();
  // The length of a unit's upward step after the view and the scale. The view includes the squash
  // of a control above, but the usual 0.88 of a held one stays within kZoomTolerance.
  const float pixelsPerUnit = glm::length(Vec2((painter.view() * (canvas ? canvas->object() : object()).toWorld()).y));
  if (color.a <= 0 || text.empty() || pixelsPerUnit <= 0) return;

  const Drawn& drawn = Rasterised(pixelsPerUnit);
  const Rect room = area();
  const Affine place = object().toWorld() * Affine{.origin = {room.min + room.size() * align.min, 0}};
  const auto paint = [&](const Strip& strip, const Color& tint) {
    painter.DrawQuad(place, strip.place, {Vec2(0), Vec2(1)}, tint, {strip.texture.get()});
  };
  // Letters with a colour of their own and outlines still fade with the text's alpha.
  const auto faded = [&](const Color& tint) { return tint.WithAlpha(tint.a * color.a); };
  // Outlines go first, so that none covers a neighbouring letter.
  for (const Strip& strip : drawn.outlines) paint(strip, faded(outlineColor));
  for (const Strip& strip : drawn.letters) paint(strip, strip.color ? faded(*strip.color) : color);
}
