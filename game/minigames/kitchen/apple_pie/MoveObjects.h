#pragma once

#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "game/minigames/kitchen/PromptingStation.h"

/// Something that is carried to its target once: by a touch in easy mode, by a drag in hard mode. It glows now and
/// then while it waits.
class MoveObjects : public Component, public OverlapListener {
 public:
  static void Describe(Schema<MoveObjects>& schema);

  /// True is easy.
  void Activated(bool complexityGame);
  void Glow(bool on);
  bool waiting() const { return active; }

 protected:
  virtual void Init() = 0;
  /// It has been touched in easy mode.
  virtual void OnTapClick() { In_bowler(); }
  virtual void OnGrab() {}
  /// It has been dragged to the target.
  virtual void In_bowler();
  virtual void Finish();
  void OnOverlap(Collider& other) override;

  Tween ToDesiredObject() { return Move(object(), toDesiredObject, timeToMoveInObject); }
  void FinishSoon() { CallAfter(1, {this, &MoveObjects::Finish}); }

  Handle<Object> toDesiredObject;
  float timeToMoveInObject = 1;
  std::string compareTag1;  ///< Of the target.
  bool easyLvl = false;

 private:
  void OnStart() override { startPosition = object().position(); }
  Routine Reminder();
  void StopWaiting();
  void OnTouchStart(const Gesture& gesture);
  void TouchDown(const Gesture& gesture);
  void OnTouchUp(const Gesture& gesture);

  std::vector<Handle<Graphic>> glow;
  bool active = false;
  Vec3 startPosition;
  Vec2 offset;
};
