#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

/// Carries a prop across the sea in a straight line, from when it starts.
class SeaObjectMove : public Component {
 public:
  static void Describe(Schema<SeaObjectMove>& schema);

  // Neither changes a move that is under way.
  void SetFinishPoint(Vec3 point) { finishPoint->SetPosition(point); }
  void SetTimeMove(float seconds) { timeMove = seconds; }
  /// A new move from where it stands, in place of any earlier one.
  void SetOff();

 private:
  void OnStart() override;

  Handle<Object> finishPoint;
  float timeMove = 0;
  bool loop = false;
  Tween move;
};
