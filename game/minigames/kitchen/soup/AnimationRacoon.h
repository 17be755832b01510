#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

/// Takes the events of Mary's cooking clips: the strokes of her knife, and her throw at the end.
class AnimationRacoon : public Component {
 public:
  static void Describe(Schema<AnimationRacoon>& schema);

  Handle<Animator> FoodAnimator;  ///< Of what lies on the board.

 private:
  void AfterCut();
  void AfterQuickCut();
  void BoardAnim() { boardAnim->SetTrigger("tap"); }
  /// The end of a cut, at which nothing is due.
  void SliceFinish() {}
  void SoundThrowGrass();
  void ThrowGrass();

  std::string soundFx;  ///< Followed by 1, 2 or 3.
  std::string soundFxThrowGrass;
  Handle<Animator> boardAnim;
  Handle<Object> grass, parentGrass;  ///< What she throws, and who takes it from her hand.
  Handle<Object> grassAngleFinishPoint, grassFinishPoint;
  float timeMove = 1;
};
