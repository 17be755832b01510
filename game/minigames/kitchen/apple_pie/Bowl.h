#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/kitchen/apple_pie/MoveObjects.h"

/// The bowl of apples, which is carried to the sink.
class Bowl : public MoveObjects {
 public:
  static void Describe(Schema<Bowl>& schema);

  /// As it stood on the table.
  Vec3 ScaleStart() const { return scaleStart; }

 private:
  void Init() override;
  void OnTapClick() override;
  void OnGrab() override { SetLayer(SortingLayer::DownRacon); }
  void OnOverlap(Collider& other) override;
  void In_bowler() override;
  void Finish() override;
  Tween FlyToSink(Handle<Object> via);
  void SetLayer(SortingLayer layer) const;

  Vec3 scaleEnd{1}, scaleStart{1};
  Handle<Object> wayPoint, wayPoint5P;  ///< On the way after a touch, and after a drag.
  Handle<SpriteRenderer> washbasinSpriteRenderer;
  std::vector<Handle<Object>> ObjectUp;
  Handle<EyesAdjuster> eyesController;
  Handle<Object> target;
};
