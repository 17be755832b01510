#pragma once

#include "game/minigames/action/rope_race/Racer.h"
#include "game/minigames/action/rope_race/Tips.h"

namespace RopeRace {

class EnemyController_Update;

/// The race up the rigging, and Tumka's side of it. The player leads her rope from point to point, by tapping on easy
/// and by dragging on hard, and she follows it.
class MiniGame3Behaviour_Update : public Racer {
 public:
  /// How near a dragged rope has to come to the next ring, and how near it may be let go of and still stay.
  static constexpr float kReach = 0.5F, kReachOnRelease = 0.3F;

  static void Describe(Schema<MiniGame3Behaviour_Update>& schema);

  /// True on easy.
  bool GetDifficultyLevel() const { return isEasy; }
  int GetProgressIndexPlayer() const { return ropeIndex; }
  bool GetIsTumkaWin() const { return isTumkaWin; }
  void SetIsDoteTouch(bool touched) { isDoteTouch |= touched; }

  void CreateTempRopeForTouch();
  /// A tap on the point that lies there.
  void TouchPoint(Vec2 pos);
  void DragPoint(Vec2 pos);
  /// The end of a drag.
  void DragPointDown(Vec2 pos) { CheckDragPointMouseDown(pos); }
  /// Decides the race.
  void TumkaFinish();

 private:
  void OnStart() override;
  Routine StartGame();

  Routine TumkaMove();
  /// Answers the seconds until the next move may begin.
  float Move(const DataMove& move);
  void OfferPoints();

  void CheckPointAndMove(Vec2 position);
  void CheckDragPointMouseDown(Vec2 position);
  float DistanceToNextPoint(Vec2 position) const;
  void ShowNextPoint();
  void CollapseTempRope();
  void HiddenPoint(int index);
  void UnHiddenPoint(int index);

  Routine Celebrate();
  void ReloadLevel();
  static void FinishGame();

  Handle<Tips> tips;
  Handle<EnemyController_Update> enemyController;
  Handle<Animator> animatorCamera, animatorPlayer, fatherAnimator;
  Handle<Object> all_points, tumka;

  int ropeIndex = 0;  ///< The point that the rope has reached; one more than the last when it is done.
  bool isEasy = false;
  bool isTumkaWin = false;
  bool isDoteTouch = false;
  Handle<Polyline> tempRope;  ///< Follows the finger.
};

}  // namespace RopeRace
