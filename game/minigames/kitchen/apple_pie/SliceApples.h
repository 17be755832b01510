#pragma once

#include "engine/animation/Animator.h"
#include "engine/input/Gestures.h"
#include "game/minigames/kitchen/apple_pie/ManagerSliceApple.h"

/// On Mary: she makes one cut for each tap on the apples or the board, and quick taps queue up. It starts when it is
/// first enabled.
class SliceApples : public Component {
 public:
  static void Describe(Schema<SliceApples>& schema);

  /// That apple has no more to give.
  void ManagerFinish(Handle<ManagerSliceApple> managerApple) { std::erase(managersApple, managerApple); }

 private:
  void OnStart() override;
  void OnTap(const Gesture& gesture);
  Routine PlayCuts();
  static void RandCutSound();

  // For the events of her clip.
  void AfterCut1();
  void BoardAnim() { cuttingBoard->SetTrigger("tap"); }

  int needCountTap = 0;
  std::vector<Handle<ManagerSliceApple>> managersApple;
  Handle<Animator> cuttingBoard;
  Handle<Object> knife;  ///< In her hand while she cuts.
  std::string soundFx;   ///< With 1, 2 or 3 added.
  int countTapPress = 0;
};
