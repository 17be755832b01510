#pragma once

#include "engine/input/Gestures.h"
#include "engine/scene/Object.h"

/// A spoon that follows the finger and goes back to its place. It stirs nothing.
class SpoonStirring1 : public Component {
 public:
  static void Describe(Schema<SpoonStirring1>& schema);

  void Activate(bool param) { activated = param; }
  /// Switches it off and puts it back, in that many seconds.
  void Init(float delay);
  void ReleaseSpoon();

 protected:
  virtual void OnTouchStart(const Gesture& touch);
  virtual void TouchDown(const Gesture& touch);
  void Follow(const Gesture& touch) { object().SetPosition(Vec3(touch.point + offset, 0)); }

  Handle<Object> Spoon;  ///< The drawing, a child that tilts.
  bool activated = false;
  bool focus = false;  ///< The finger holds it.
  bool inBowl = false;

 private:
  void OnStart() override;
  void PutBack(float seconds);

  Vec2 offset{0};
};
