#pragma once

#include <string>
#include <vector>

#include "engine/effects/Polyline.h"
#include "engine/tween/Tween.h"
#include "game/minigames/action/rope_race/AnimateEnemyController.h"

namespace RopeRace {

/// Mary's side of the old race: she climbs her first rope and stays there, so Tumka always wins.
class EnemyController : public Component {
 public:
  static void Describe(Schema<EnemyController>& schema);

  /// True while Tumka can still win, which is always, since Mary never finishes.
  bool SelectWinner() const { return true; }
  /// Holds her still, or lets her go on as she was.
  void EnemyPause(bool stop);
  /// Shortens the bar that shows how long she is stopped, and starts it afresh when none is left.
  void ChangeTimerIndicator();

 private:
  void OnStart() override;

  Handle<Object> indicator, raccoon;
  Handle<Animator> animatorRaccoon;
  Handle<AnimateEnemyController> animateEnemyController;
  std::vector<Handle<Object>> points, movePos1;  ///< Her first rings; where she starts and where her climb ends.
  Handle<Polyline> rope;
  float downDelay = 1, upDelay = 2.5F;

  bool isPause = false;
  std::string animationName;  ///< What she was doing when she was stopped.
  Sequence raccoonSequance;
};

}  // namespace RopeRace
