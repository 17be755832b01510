#pragma once

#include <memory>

#include "engine/scene/Object.h"

class PixelTexture;
class SpriteRenderer;

/// Hides its object's sprite wherever it has been rubbed. The mask is a coarse grid of pixels stretched over the
/// sprite, row 0 at the bottom; the sprite itself does not change, and may be swapped or faded.
class EraseMask : public Component {
 public:
  static void Describe(Schema<EraseMask>& schema);

  /// Where a point of the world lies, in mask pixels. It may be outside.
  Vec2 PixelAt(Vec2 point) const;
  /// Rubs out a soft-edged oval, given in mask pixels.
  void Erase(Vec2 centre, Vec2 size);
  /// The share of the mask's pixels that an oval has reached.
  float ErasedShare() const;
  /// Shows the whole sprite again.
  void Restore();

  /// In mask pixels; a change counts from the next `Restore`.
  int width = 300, height = 200;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Handle<SpriteRenderer> renderer_;
  std::shared_ptr<PixelTexture> mask_;
  int erased_ = 0;
};
