#pragma once

#include "engine/tween/Tween.h"
#include "game/minigames/kitchen/apple_pie/ApplesCutMoveUp.h"

class SliceApples;

/// A peeled apple on the board. Each cut sends a slice to the bowl, and the last slice follows by itself.
class ManagerSliceApple : public Component {
 public:
  static void Describe(Schema<ManagerSliceApple>& schema);

  void SliceApple();

 private:
  Routine Slice(std::size_t index);
  Tween SendToBowl(Handle<Object> slice) const;

  std::vector<Handle<Object>> partApple;  ///< In the order in which they leave.
  Handle<Object> upLvlApple;              ///< The whole apple, which covers them until the first cut.
  Handle<Object> pointWayFinish, finishPositionPartApple;
  float timeMovePartApple = 1;
  Handle<ApplesCutMoveUp> applesUp;
  Handle<SliceApples> sliceAppleManager;
  std::size_t countSlicePart = 0;
};
