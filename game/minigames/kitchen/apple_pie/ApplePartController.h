#pragma once

#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"

class GameControllerMiniGame4_2;

/// The pie dish. Each slice that is tapped, or in hard mode dragged to it, takes the next of its slots.
class ApplePartController : public Component, public OverlapListener {
 public:
  static void Describe(Schema<ApplePartController>& schema);

  /// True is easy.
  void Active(bool lvlMode);
  bool IsFinish() const { return finish; }

 private:
  void Tap(const Gesture& gesture);
  void OnOverlap(Collider& other) override;
  /// Answers the slot for that slice.
  Handle<Object> Accept(Collider& slice);
  void Finish();

  Handle<GameControllerMiniGame4_2> gameController;
  std::vector<Handle<Object>> applePoints;
  float timeMove = 2;  ///< From the last slice to the end.
  std::string soundMove;
  std::size_t appleCount = 0;
  bool easyLvl = false;
  bool active = false;
  bool finish = false;
};
