#include "game/minigames/kitchen/apple_pie/GameControllerMiniGame4_2.h"

#include "framework/audio/AudioController.h"
#include "game/minigames/kitchen/KitchenController.h"

REGISTER_COMPONENT(GameControllerMiniGame4_2);

void GameControllerMiniGame4_2::Describe(Schema<GameControllerMiniGame4_2>& schema) {
  schema.Field("appleController", &GameControllerMiniGame4_2::appleController);
}

Routine GameControllerMiniGame4_2::Plot() {
  const bool easyLvl = EasyMode();
  co_await NextFrame();
  appleController->Active(easyLvl);
  co_await Say(MarySays(111));
  MarySays(easyLvl ? 82 : 112).Play();
}

void GameControllerMiniGame4_2::Finish() {
  StopRoutines();
  AudioController::Release(true);
  SwitchTo(Scenes::mini_game4_3);
}
