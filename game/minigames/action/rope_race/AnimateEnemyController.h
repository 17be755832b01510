#pragma once

#include "engine/animation/Animator.h"

namespace RopeRace {

/// Lets Mary's clips, and her side of the old race, say what she does next.
class AnimateEnemyController : public Component {
 public:
  static void Describe(Schema<AnimateEnemyController>& schema);

  void StartGo() { animatorEnemyPlayer->Play("walk_footOUT"); }
  void StartIdle() { animatorEnemyPlayer->Play("idle"); }
  void StartSmile() { animatorEnemyPlayer->Play("idle"); }
  void Finish() { animatorEnemyPlayer->Play("idle"); }

 private:
  Handle<Animator> animatorEnemyPlayer;
};

}  // namespace RopeRace
