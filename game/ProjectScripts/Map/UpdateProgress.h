#pragma once

#include "engine/scene/Schema.h"

/// Raises the progress counter when its scene starts. Nothing else writes the counter, so it never falls.
class UpdateProgress : public Component {
 public:
  static void Describe(Schema<UpdateProgress>& schema);

  /// The stored counter: the number of the newest open point of the map.
  static int Progress();

  int m_NextStage = 1;

 private:
  void OnStart() override;
};
