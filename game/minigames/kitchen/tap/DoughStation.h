#pragma once

#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "game/minigames/kitchen/PromptingStation.h"

/// Dough that is worked a stroke at a time: by a tap the easy way, by a swipe up or down the hard way. It starts by
/// itself when its object is switched on.
class DoughStation : public PromptingStation {
 public:
  static void Describe(Schema<DoughStation>& schema);

  bool ready() const { return canTap; }

 protected:
  void OnStart() override;
  virtual bool TakesTap(const Gesture& tap) const { return tap.IsOn(object()); }
  virtual void OnStrokeBegun() = 0;
  /// After each stroke but the last.
  virtual void OnMoreWanted() {}

  Handle<Animator> strokes;  ///< Plays one for each trigger "tap".
  int haveTab = 0;

 private:
  void OnTap(const Gesture& tap);
  void OnSwipe(const Gesture& swipe);
  Routine Action();

  std::vector<Handle<Collider>> collidersOff;  ///< The hard way.
  int needCountTap = 5;
  bool canTap = false;
};
