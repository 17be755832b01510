#pragma once

#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "game/minigames/kitchen/PromptingStation.h"

class VegetablesController;

/// The basket of last vegetables. Tapped, or the hard way dragged to the pot, its parent swings over the pot, tips and
/// comes back.
class Basket : public PromptingStation, public OverlapListener {
 public:
  Basket() { SetPrompts(53, 54, 55); }
  static void Describe(Schema<Basket>& schema);

  void Activated(bool complexityGame);

 private:
  void OnCreate() override { startPosition = object().position(); }
  void OnTap(const Gesture& tap);
  void OnOverlap(Collider& other) override;
  Routine Empty();

  Handle<Object> positionAngle, finishPosition;
  Vec3 scaleEnd{1};
  float timeMove = 1;
  Vec3 finishRotation{0};
  int sortingOrderSet = 0;  ///< While it swings.
  int sortingOrderAfter = 0;
  Handle<VegetablesController> vegetablesController;
  std::string soundFx;

  Vec3 startPosition{0};
};
