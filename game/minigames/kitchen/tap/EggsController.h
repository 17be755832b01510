#pragma once

#include "engine/input/Gestures.h"
#include "game/minigames/kitchen/PromptingStation.h"

class Egg;

/// The eggs: each tap breaks the next one into the bowl.
class EggsController : public PromptingStation {
 public:
  static void Describe(Schema<EggsController>& schema);

  void Activate();
  /// An egg has gone in.
  void NextEgg();

 private:
  Routine Plot();
  void OnTap(const Gesture& tap);

  std::vector<Handle<Egg>> eggs;
  int countEggs = 0;
  int curentEgg = 0;
  bool repeat = true;
};
