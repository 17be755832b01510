#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/effects/Polyline.h"

namespace RopeRace {

class EnemyController;

/// The older race up the rigging. The player leads Tumka's rope from ring to ring, by tapping on easy and by dragging
/// on hard, and she climbs along a path of her own that halts wherever the rope ends.
///
/// The rings come in three groups, one for each stretch of the course: round the mast, through the lower sail and
/// through the upper sail. Each group begins with a start ring, which only wakes the ring after it.
class MiniGame3Behaviour : public Component {
 public:
  static void Describe(Schema<MiniGame3Behaviour>& schema);

  static constexpr int kLastPoint = 20;
  /// How near a dragged rope has to come to the next ring.
  static constexpr float kReach = 0.3F;

  /// True on easy.
  bool GetDifficultyLevel() const { return isEasy; }
  /// The first touch on a ring, before which a drag leads nothing.
  void SetIsDoteTouch(bool touched) { isDoteTouch |= touched; }
  bool GetIsTumkaWin() const { return isTumkaWin; }
  int GetRopeIndex() const { return ropeIndex; }

  /// A tap on that ring.
  void CheckPoint(Handle<Object> touchObject);
  void DragPoint(Vec2 pos);
  /// The end of a drag.
  void DragPointDown(Vec2 pos);

  /// Tumka has climbed the rope that leaves ring `pos`.
  void CheckAnimate(int pos);
  /// Tumka is at the end of her path.
  void AnimationTumkaFinish() { Run(Celebrate()); }

 private:
  void OnStart() override;
  Routine StartGame();
  Routine Celebrate();

  /// What reaching ring `reached` sets going.
  void Reached(int reached);
  /// Tumka may climb the rope just drawn.
  void Climb();
  void SecondPart();
  void ThirdPart();

  bool IsStartPoint(Handle<Object> point) const;
  float DistanceToNextPoint(Vec2 pos) const;
  void HideSprite(int index);
  /// Shows the ring and lets it beckon.
  void PlayPointAnimation(int index);
  void StopPointAnimation(int index);
  void EnableCollider(int index);
  void DrawRope(int index, Vec2 end);
  static void SetGroupActive(const std::vector<Handle<Object>>& group, bool active);

  Handle<Animator> animatorCamera, animatorPlayer, animatorPlayerMove;
  Handle<EnemyController> enemyController;
  std::vector<Handle<Object>> points, points1, points2, points3;
  std::vector<Handle<Polyline>> ropes;  ///< Rope i joins ring i and ring i + 1.

  int ropeIndex = 0;  ///< The ring that the rope has reached.
  bool isEasy = true;
  bool isDoteTouch = false;
  bool isTumkaWin = false;
};

}  // namespace RopeRace
