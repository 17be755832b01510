#pragma once

#include <vector>

#include "game/minigames/painting/sails/BrushDrawing.h"

/// The bucket that flies in beside each sail with the brush in it, and takes the brush away again.
class BucketPaint : public Component {
 public:
  static void Describe(Schema<BucketPaint>& schema);

  void NextStage() { Run(FlyIn()); }
  void BackBucket() { Run(FlyOut()); }

 private:
  static constexpr int counFlag = 6;

  void OnStart() override;

  Routine FlyIn();
  Routine FlyOut();

  float timeMove = 1;
  std::vector<Handle<Object>> positionBacket;  ///< Where it appears for each sail, and how large it grows there.
  Handle<BrushDrawing> brushDrawingScript;

  Vec3 startPosition{}, curentStagePosition{};
  int current_stage = 0;
};
