#pragma once

#include "engine/scene/Object.h"

/// Tumka paces to and fro while `Go` is on, and always ends where she began.
class TolboWalk : public Component {
 public:
  static void Describe(Schema<TolboWalk>& schema);

  void EnterPoint() { Run(Move()); }
  void SetCurrentPosition(Vec3 position) { _currentPosition = position; }

  bool Go = false;

 private:
  void OnStart() override { SetCurrentPosition(object().position()); }

  Routine Move();
  void OnTurn();

  Handle<Object> StoryPosition;
  float WalkingSideDelay = 0;
  Vec3 _currentPosition;
};
