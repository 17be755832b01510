#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "game/minigames/GameControllerI.h"
#include "game/story/steps/Steps.h"

// The engine has a Clock of its own.
namespace Kitchen {

/// The oven's clock: comes forward, ticks while the pie bakes, rings and goes back.
class Clock : public Component {
 public:
  static void Describe(Schema<Clock>& schema);

  void Activated() { Run(Bake()); }

 private:
  Routine Bake();
  Routine Tick();
  Routine Ring();
  void PutOutOven();

  Handle<GameControllerI> gameController;
  Handle<Object> positionToMove;
  float timeMove = 1;
  Handle<Object> clockHand, clockHandHour;
  Vec3 rotation{0, -180, 150};  ///< Added to the minute hand's angles in each of its two turns.
  float timeRotate = 1;
  std::string soundFxTick, soundFxClock;
  Handle<Object> pie, pieFinish;
  Handle<ParticleEmitter> steamParticle;
  Handle<Animator> plate;
};

}  // namespace Kitchen
