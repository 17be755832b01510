#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

/// The whale in `Scene41`. Tumka jumps off him when he crosses the area "Jump Point".
class WhaleController : public Component, public OverlapListener {
 public:
  static void Describe(Schema<WhaleController>& schema);

  /// A swim to the right ends with him coming nearer and turning; any other, with his speech and the scene's end.
  Routine MoveWhale(float targetX);

 private:
  void OnStart() override;
  void OnOverlap(Collider& other) override;
  void OnCompleted(std::string_view state);
  Routine Talk();

  float Speed = 0;
  Handle<Object> MagicFountain;
  Handle<Animator> animator_;
};
