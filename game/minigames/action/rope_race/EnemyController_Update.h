#pragma once

#include "game/minigames/action/rope_race/Racer.h"

namespace RopeRace {

class MiniGame3Behaviour_Update;

/// Mary's side of the race. She dawdles while she leads, and hurries while the player's rope is ahead.
class EnemyController_Update : public Racer {
 public:
  static void Describe(Schema<EnemyController_Update>& schema);

  bool GetIsMove() const { return isRacoonMove; }
  /// True while Tumka can still win.
  bool SelectWinner() const { return !isRaccoonWin; }
  void EnemyPause(bool stop);
  /// Shortens the bar that shows how long she is stopped; when none is left, puts it away.
  void ChangeTimerIndicator();

 private:
  void OnStart() override;
  Routine MoveRaccoon();
  Routine AfterEntry(int entry);
  /// Answers the seconds that it takes.
  float Move(const DataMove& move);

  Handle<MiniGame3Behaviour_Update> mainScript;
  Handle<Object> indicator, smile, raccoon;
  Handle<Animator> animatorRaccoon;
  float DELAY = 1;

  bool isRaccoonWin = false;
  bool isPause = false;
  bool isRacoonMove = false;
  Tween tweenMove;
};

}  // namespace RopeRace
