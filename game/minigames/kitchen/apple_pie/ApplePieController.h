#pragma once

#include "game/minigames/kitchen/KitchenController.h"

/// What the two long scenes of the apple pie share: a list of work stations, and both ways to play.
class ApplePieController : public KitchenController {
 public:
  static void Describe(Schema<ApplePieController>& schema) {
    schema.Extends<KitchenController>().Field("workstations", &ApplePieController::workstations);
  }

 protected:
  Tween CameraToStation(int index) const { return CameraTo(workstations.at(index)); }

  std::vector<Handle<Object>> workstations;
  bool easyLvl = false;
};
