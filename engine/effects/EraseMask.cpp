#include "engine/effects/EraseMask.h"

#include "engine/core/Log.h"
#include "engine/effects/PixelTexture.h"
#include "engine/graphics/SpriteRenderer.h"

REGISTER_COMPONENT(EraseMask);

namespace {

constexpr Rgba kUntouched{255, 255, 255, 255};
/// In mask pixels: wide enough to hide the grid.
constexpr float kSoftEdge = 2;

}  // namespace

void EraseMask::Describe(Schema<EraseMask>& schema) {
  schema
      .CreateOrder(-900)  // Others restore it as they are created.
      .Field("width", &EraseMask::width)
      .Field("height", &EraseMask::height)
      .Operation("Restore", &EraseMask::Restore);
}

void EraseMask::OnCreate() {
  renderer_ = object().Get<SpriteRenderer>();
  if (!renderer_) Log::Error("the EraseMask of {} has no sprite to hide", object().Path());
  Restore();
}

void EraseMask::OnDestroy() {
  if (renderer_) renderer_->mask = nullptr;
}

void EraseMask::Restore() {
  mask_ = std::make_shared<PixelTexture>(Pixels(width, height), kUntouched);
  erased_ = 0;
  if (renderer_) renderer_->mask = mask_;
}

Vec2 EraseMask::PixelAt(Vec2 point) const { return mask_->PixelAt(*renderer_, point); }

void EraseMask::Erase(Vec2 centre, Vec2 size) {
  const Vec2 radii = size / 2.F;
  if (radii.x <= 0 || radii.y <= 0) return;
  const Pixels min = glm::max(Pixels(centre - radii), Pixels(0));
  const Pixels end = glm::min(Pixels(centre + radii) + 1, mask_->size());
  for (int y = min.y; y < end.y; ++y) {
    for (int x = min.x; x < end.x; ++x) {
      const float depth = (1 - glm::length((Vec2(x, y) + 0.5F - centre) / radii)) * std::min(radii.x, radii.y);
      const auto left = static_cast<std::uint8_t>(255 * (1 - std::clamp(depth / kSoftEdge, 0.F, 1.F)));
      const Rgba before = mask_->Get({x, y});
      if (left >= before.a) continue;
      if (before == kUntouched) ++erased_;
      mask_->Set({x, y}, {255, 255, 255, left});
    }
  }
}

float EraseMask::ErasedShare() const {
  return static_cast<float>(erased_) / static_cast<float>(mask_->pixels().size());
}
