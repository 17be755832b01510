/*
 * Turns hold gestures into erased pixels on a copy of the cover's texture. Each touch is mapped to
 * a pixel, joined to the last one by a stroke, and followed by a check of the share cleaned if it
 * erased something. Activate has to come first, as it makes the texture and the pixel total that
 * the other steps use.
 */
#include "game/minigames/painting/sails/DrawLines.h"

#include "engine/physics/Physics.h"
#include "engine/tween/Motions.h"
#include "game/minigames/painting/sails/BrushDrawing.h"
#include "game/minigames/painting/sails/MiniGame1.h"

namespace Dantrel {
namespace {

constexpr Rgba kErased{0, 0, 0, 0};
constexpr Rgba kProtected{0, 0, 0, 255};
constexpr LayerMask kAllButTheBrush{~(1U << BrushDrawing::kLayer)};

}  // namespace

void DrawLines::Describe(Schema<DrawLines>& schema) {
  schema.Field("_fadeTime", &DrawLines::_fadeTime)
      .Field("_brushSize", &DrawLines::_brushSize)
      .Field("_percentOfClean", &DrawLines::_percentOfClean);
}

void DrawLines::OnStart() {
  _collider = object().Get<Collider>();
  spriteRend = object().Get<SpriteRenderer>();
}

void DrawLines::Activate() {
  // Only now: the copy takes a while, and most sails are never painted.
  m_Texture = PixelTexture::Of(*spriteRend);
  _maxPixels = static_cast<int>(std::ssize(m_Texture->pixels()) - std::ranges::count(m_Texture->pixels(), kProtected));
  Gestures::Listen(GestureKind::Hold, this, &DrawLines::OnTouchDown);
  Gestures::Listen(GestureKind::End, this, &DrawLines::OnTouchUp);
}

void DrawLines::Deactivate() { Gestures::ForgetAll(this); }

void DrawLines::OnTouchDown(const Gesture& gesture) {
  const Handle<Collider> hit = Physics::At(gesture.point, kAllButTheBrush);
  if (!hit) return;
  if (const auto game = MiniGame1::Instance()) game->TurnOffFingerHelp();
  const Rect bounds = hit->Bounds();
  // Scales from the collider's box to the texture: 1 unit from the left of a box 4 units wide
  // lands on pixel 100 of 400.
  hitPos = Pixels((gesture.point - bounds.min) * Vec2(m_Texture->size()) / bounds.size());
  UpdateTexture();
  Drawing = true;
}

void DrawLines::UpdateTexture() {
  if (Drawing && hitPos == lastPos) return;
  const int cleanedBefore = _currentPixelsCleaned;
  // The first touch of a stroke starts and ends at the same pixel, which gives a dot instead of a
  // line from where the last stroke ended.
  m_Texture->Stroke(Drawing ? lastPos : hitPos, hitPos, _brushSize, [this](Rgba& pixel) {
    if (pixel == kErased || pixel == kProtected) return;
    pixel = kErased;
    ++_currentPixelsCleaned;
  });
  lastPos = hitPos;
  if (_currentPixelsCleaned > cleanedBefore) CalcCleanPercent();
}

void DrawLines::CalcCleanPercent() {
  // The share must be passed, not just reached: of 900 counted pixels at 0.8, 720 are too few and
  // 721 will do. At least one pixel has been erased by now, so the total can't be zero.
  if (static_cast<float>(_currentPixelsCleaned) / static_cast<float>(_maxPixels) <= _percentOfClean) return;
  if (_collider) _collider->SetEnabled(false);
  FadeTexture();
}

void DrawLines::FadeTexture() {
  // Ends the listening before the fade, so that no later stroke can start a second one.
  Deactivate();
  Fade(spriteRend, 0, _fadeTime).OnComplete([] {
    if (const auto game = MiniGame1::Instance()) game->FinishPainting();
  });
}

REGISTER_COMPONENT(DrawLines);

}  // namespace Dantrel
