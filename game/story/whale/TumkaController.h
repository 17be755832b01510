#pragma once

#include "engine/animation/Animator.h"

/// Tumka in `Scene41`: she jumps aboard, and paces the deck for as long as she speaks.
class TumkaController : public Component {
 public:
  enum class Movement { Walk, Jump };

  static void Describe(Schema<TumkaController>& schema);

  /// Stops the movement under way.
  void StartCurrentRoutine(Movement movement);
  /// Lights her up, and waits for her clip "halo".
  [[nodiscard]] Seconds Glow();

 private:
  void OnStart() override { animator_ = object().Get<Animator>(); }

  Routine JumpToShip();
  Routine Move();
  Routine EndMovement();
  void OnTurn();

  Handle<Object> MagicGlow, JumpTo, FinishPosition, Ship;
  float WalkingSideDelay = 0;
  Handle<Animator> animator_;
  bool walking_ = false;
};
