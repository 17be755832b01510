#pragma once

#include "engine/scene/Schema.h"

/// Raises the progress counter when its scene starts, or, without `onStart`, when its scene calls `Raise`: a game that
/// leads straight back to the map raises it when it is won. Nothing else writes the counter, so it never falls.
class UpdateProgress : public Component {
 public:
  static void Describe(Schema<UpdateProgress>& schema);

  /// The stored counter: the number of the newest open point of the map.
  static int Progress();

  /// To `m_NextStage`, unless it is there already.
  void Raise() const;

  int m_NextStage = 1;
  bool onStart = true;

 private:
  void OnStart() override {
    if (onStart) Raise();
  }
};
