#pragma once

#include "engine/core/Event.h"
#include "engine/effects/PixelTexture.h"
#include "engine/graphics/SpriteRenderer.h"

/// Paints discs on a private copy of its object's sprite, wherever its owner says; a clear paint rubs the sprite away.
/// Once enough has been painted, the sprite fades out and `paintFinished` is raised.
class PaitingTexture : public Component {
 public:
  static void Describe(Schema<PaitingTexture>& schema);

  /// Shared by all of them.
  static Event<>& paintFinished();

  /// Makes the copy, and notes where the sprite stands now. It must not move or turn afterwards.
  void StartTexture();
  /// Paints at a point of the world. Does nothing before `StartTexture`, or once it is finished.
  void ChangeTexture(Vec2 drawPosition);

  // These are for after `StartTexture`.

  Pixels GetStartPixelCoordinates(Vec2 drawPosition) const;
  /// Made opaque; clear for a point off the sprite.
  Color GetColor(Vec2 drawPosition) const;
  /// Whether the sprite is black there.
  bool ComparePixels(Vec2 drawPosition) const;
  /// Whether a pixel of that colour is still to be painted.
  bool ChekColorOfPixel(Rgba color) const;
  /// Recolours the last disc, except where it is black. That counts as painting, but finishes nothing by itself.
  void ChangeGroupPixels(Color color);
  std::vector<Rgba> TakeTexturePixelsMassive() const { return texture().pixels(); }
  void ColoredTextureByPixelsMassive(std::vector<Rgba> massivePixels) { texture().SetPixels(std::move(massivePixels)); }

 private:
  void OnDisable() override;

  PixelTexture& texture() const;
  bool InReach(Pixels pixel) const;
  /// Column by column, until `visit` answers false.
  template <class Visit>
  void VisitDisc(Visit visit) const;
  void HideTexture();

  int _radius = 30;  ///< In the texture's pixels.
  Color _paintColor = Color::Clear();
  float _percent = 0.8F;  ///< The share of the visible pixels that has to be passed, so less than 1.
  float _timeFade = 0.5F;

  Handle<SpriteRenderer> _spriteRenderer;
  SpriteRef _original;
  std::shared_ptr<PixelTexture> _texture;
  Rect _bounds;
  Pixels _centre{};  ///< Of the last disc.
  int _countResultPixels = 0;
  int _currentResultPixels = 0;
  bool _finishPaint = false;
};
