#pragma once

#include "game/minigames/kitchen/ingredients/Movement.h"

/// A shaker over the soup pot. Its grains are the first particle emitter beneath it.
class Salt : public Movement {
 public:
  static void Describe(Schema<Salt>& schema);

 private:
  void Init() override;
  void ActionObject() override;
  void Sprinkle();

  Handle<Object> pointShake;
  Handle<Object> shakeRotation;  ///< Its position is read as angles.
  float timeShake = 0.4F;
  std::string soundFX;
};
