#pragma once

#include "game/minigames/action/chase/Sprinter.h"

namespace ChaseRunner {

/// A chaser, who jumps and stoops by himself.
class EnemyControlMiniGame5 : public Sprinter {
 public:
  /// Pounces as soon as he is on his feet, and vanishes in the dust.
  void CatchTumka(Handle<Object> tumkaPos) { Run(CatchTumkaWait(tumkaPos)); }
  /// Comes out of the dust and drops back to his place.
  void LetGo(Vec2 place);
  /// Turns round and comes running from afar.
  void CatchUp(Vec2 from, float toX);
  void SetBackGroundStop();

 private:
  void OnOverlap(Collider& other) override;
  void Jump();
  void JumpHole();
  void Down();
  Routine CatchTumkaWait(Handle<Object> tumkaPos);

  bool isLuckJump = false;
  bool isIdle = true;  ///< Neither jumping nor stooping.
  bool isJump = false;
  bool isBackGroundStop = false;
};

}  // namespace ChaseRunner
