#pragma once

#include "engine/input/Gestures.h"
#include "game/minigames/action/chase/Sprinter.h"
#include "game/minigames/action/chase/Timer.h"

namespace ChaseRunner {

/// The runner. On easy any tap does the move that the next obstacle needs; on hard she is swiped up or down.
class TumkaControlMiniGame5 : public Sprinter {
 public:
  enum class MoveType { jump, down };

  static void Describe(Schema<TumkaControlMiniGame5>& schema);

  bool IsEasy() const { return isEasy; }
  void SetMoveType(MoveType type) { moveType = type; }
  /// She is free again.
  void SetIsFail() { isFail = false; }
  /// Something has hit her head.
  void FallDown();
  /// Her body's and her head's.
  void SetCollidersEnabled(bool enabled);

 private:
  void OnStart() override;
  void OnOverlap(Collider& other) override;

  void Tap(const Gesture& gesture);
  void Swipe(const Gesture& gesture);
  void Jump();
  void Down();
  /// Something has tripped her.
  void Fail();
  void Stumble(const char* state, float caughtAfter, float holdOnAfter);
  void StartTimer();

  Handle<Timer> timer;
  MoveType moveType = MoveType::jump;
  bool isFloor = true;
  bool isEvadeStoop = false;
  bool isFail = false;
  bool isEasy = false;
};

}  // namespace ChaseRunner
