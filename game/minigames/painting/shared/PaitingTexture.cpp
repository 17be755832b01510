/*
 * Keeps a count of the visible pixels that have been painted and compares it with a share of those
 * visible at the start. `StartTexture` has to come first, as it makes the copy, the bounds and the
 * total on which the rest depends. `ChangeTexture` then turns a point of the world into a pixel,
 * paints the disc around it and, once the count passes the share, starts the fade whose end raises
 * the shared event.
 */
#include "game/minigames/painting/shared/PaitingTexture.h"

#include <stdexcept>

#include "engine/core/Service.h"
#include "engine/tween/Motions.h"

namespace {

constexpr float kDefaultFadeSeconds = 0.5F;
/// A colour whose parts are all below this is black.
constexpr float kBlackLevel = 0.02F;

struct PaintEvents {
  Event<> finished;
};

Rgba ToRgba(Color color) {
  const auto part = [](float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.F, 1.F) * 255));
  };
  return {part(color.r), part(color.g), part(color.b), part(color.a)};
}

Color Opaque(Rgba pixel) {
  const auto part = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
  return {part(pixel.r), part(pixel.g), part(pixel.b), 1};
}

// Full opacity is required, so the clear colour that `GetColor` gives for a far point is not
// black. A grey of 5 counts as black (5/255 = 0.0196), one of 6 does not.
bool IsBlack(Color color) { return color.a == 1 && std::max({color.r, color.g, color.b}) < kBlackLevel; }

}  // namespace

void PaitingTexture::Describe(Schema<PaitingTexture>& schema) {
  schema.Field("_radius", &PaitingTexture::_radius)
      .Field("_paintColor", &PaitingTexture::_paintColor)
      .Field("_percent", &PaitingTexture::_percent)
      .Field("_timeFade", &PaitingTexture::_timeFade);
}

Event<>& PaitingTexture::paintFinished() { return Service<PaintEvents>().finished; }

void PaitingTexture::StartTexture() {
  _spriteRenderer = object().Get<SpriteRenderer>();
  // Noted only while there is no copy, so that a second start does not take a painted sprite for
  // the original.
  if (!_texture) _original = _spriteRenderer->sprite;
  _texture = PixelTexture::Of(*_spriteRenderer);
  _bounds = _spriteRenderer->Bounds();
  _countResultPixels =
      static_cast<int>(std::ranges::count_if(_texture->pixels(), [](Rgba pixel) { return pixel.a > 0; }));
}

void PaitingTexture::OnDisable() {
  if (_texture && _spriteRenderer) _spriteRenderer->sprite = _original;
  _texture.reset();
}

template <class Visit>
void PaitingTexture::VisitDisc(Visit visit) const {
  // The square around the disc is cut to the texture, with its upper ends left out: a radius of 30
  // around x = 10 visits x from 0 to 39.
  const Pixels start = glm::max(_centre - _radius, Pixels(0));
  const Pixels finish = glm::min(_centre + _radius, texture().size());
  for (int x = start.x; x < finish.x; ++x) {
    for (int y = start.y; y < finish.y; ++y) {
      const int dx = x - _centre.x, dy = y - _centre.y;
      if (dx * dx + dy * dy <= _radius * _radius && !visit(Pixels(x, y))) return;
    }
  }
}

void PaitingTexture::ChangeTexture(Vec2 drawPosition) {
  if (_finishPaint || !_texture) return;
  _centre = GetStartPixelCoordinates(drawPosition);
  if (!InReach(_centre)) return;

  const Rgba paint = ToRgba(_paintColor);
  const float enough = _percent * static_cast<float>(_countResultPixels);
  VisitDisc([&](Pixels pixel) {
    const Rgba color = _texture->Get(pixel);
    // Invisible and already painted pixels are passed over, so discs that overlap do not count a
    // pixel twice.
    if (color.a == 0 || color == paint) return true;
    _texture->Set(pixel, paint);
    // Of 1000 visible pixels at 0.8, the 801st finishes the painting and ends the disc there. The
    // flag then turns later calls away, so the fade starts once.
    _finishPaint = static_cast<float>(++_currentResultPixels) > enough;
    return !_finishPaint;
  });
  if (_finishPaint) HideTexture();
}

void PaitingTexture::HideTexture() {
  if (_timeFade <= 0) _timeFade = kDefaultFadeSeconds;
  Fade(_spriteRenderer, 0, _timeFade).OnComplete([] { paintFinished().Raise(); });
}

// On a texture 200 pixels wide and 4 units across, a point 1 unit from the left gives 50 - 1 = 49.
// The left edge itself gives -1, so callers have to allow for a pixel just outside.
Pixels PaitingTexture::GetStartPixelCoordinates(Vec2 drawPosition) const {
  return Pixels(glm::roundEven(Vec2(texture().size()) / _bounds.size() * (drawPosition - _bounds.min))) - 1;
}

Color PaitingTexture::GetColor(Vec2 drawPosition) const {
  const Pixels pixel = GetStartPixelCoordinates(drawPosition);
  if (!InReach(pixel)) return Color::Clear();
  // `InReach` lets through points slightly off the texture, which take the colour of the nearest
  // edge pixel.
  return Opaque(texture().Get(glm::clamp(pixel, Pixels(0), texture().size() - 1)));
}

bool PaitingTexture::ComparePixels(Vec2 drawPosition) const { return IsBlack(GetColor(drawPosition)); }

bool PaitingTexture::ChekColorOfPixel(Rgba color) const { return color.a > 0 && color != ToRgba(_paintColor); }

void PaitingTexture::ChangeGroupPixels(Color color) {
  const Rgba paint = ToRgba(color);
  VisitDisc([&](Pixels pixel) {
    const Rgba old = _texture->Get(pixel);
    if (old.a == 0) return true;
    if (!IsBlack(Opaque(old))) _texture->Set(pixel, paint);
    // Black pixels count too, though they keep their colour. The sum tells when `ChangeTexture`
    // next paints a pixel.
    ++_currentResultPixels;
    return true;
  });
}

PixelTexture& PaitingTexture::texture() const {
  if (!_texture) throw std::logic_error(object().Path() + " has not started its texture");
  return *_texture;
}

// A centre may lie off the sprite while its disc still touches it: with a radius of 30, down to
// -15 on the low sides, but no further than the size on the high ones.
bool PaitingTexture::InReach(Pixels pixel) const {
  const Pixels size = texture().size();
  return std::min(pixel.x, pixel.y) >= -(_radius / 2) && pixel.x <= size.x && pixel.y <= size.y;
}

REGISTER_COMPONENT(PaitingTexture);
