/*
 * Switches the fan's idle animation and runs an endless routine that throws coins, reporting each
 * one to the party's controller, until StopCheer ends it.
 */
#include "game/minigames/action/dance_party/FanController.h"

#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/action/dance_party/Minigame16Controller.h"

namespace DanceParty {
namespace {

constexpr float kAboveTheFan = 5.5F;

}  // namespace

void FanController::Describe(Schema<FanController>& schema) {
  schema.Field("prefab", &FanController::prefab).Field("layer", &FanController::layer);
}

void FanController::StartCheer() {
  // A tap during the warning starts the dance anew while the fans still cheer. A second routine
  // would replace the handle of the first, which StopCheer could then no longer stop.
  if (cheering) return;
  object().Get<PlayerController>()->animPlayer->SetInt("IdleType", 2);
  emitCoroutine = Run(Emit());
  cheering = true;
}

void FanController::StopCheer() {
  object().Get<PlayerController>()->animPlayer->SetInt("IdleType", 0);
  emitCoroutine.Stop();
  cheering = false;
}

Routine FanController::Emit() {
  while (true) {
    ThrowCoin();
    // About 0.4 seconds on average, so some five coins in two seconds.
    co_await Seconds(Random::Range(0.1F, 0.7F));
  }
}

void FanController::ThrowCoin() const {
  const Vec3 at = object().position();
  const Handle<Object> coin = prefab.Instantiate();
  coin->SetPosition({at.x + Random::Range(-1, 1), at.y + kAboveTheFan, at.z});
  coin->GetBeneath<SpriteRenderer>()->order = layer;
  Minigame16Controller::instance()->UpdateCoins();
}

REGISTER_COMPONENT(FanController);

}  // namespace DanceParty
