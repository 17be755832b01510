/*
 * Starts the whale's first swim and then serves as the meeting point for the two controllers. His
 * crossing of "Jump Point" makes Tumka jump and talk, her last line calls EnterPoint, and his
 * second swim ends in the speech that calls Finish.
 */
#include "game/story/whale/Scene41.h"

#include "engine/scene/World.h"
#include "game/ProjectScripts/Map/GameSettings.h"
#include "game/story/whale/Voyage.h"

REGISTER_COMPONENT(Scene41);

void Scene41::Describe(Schema<Scene41>& schema) {
  schema.Field("Tumka", &Scene41::Tumka)
      .Field("Whale", &Scene41::Whale)
      .Field("FountainPoint", &Scene41::FountainPoint)
      .Field("_fountainSound", &Scene41::_fountainSound)
      .Operation("EnterPoint", &Scene41::EnterPoint)
      .Operation("Finish", &Scene41::Finish)
      .Operation("LoadNextScene", &Scene41::Finish);
}

Handle<Scene41> Scene41::Instance() { return World::Find<Scene41>(); }

void Scene41::OnStart() {
  MyUtilClass::SetSortingLayerToBody(Tumka, SortingLayer::DownRacon);
  Run(Whale->MoveWhale(MyUtilClass::GetScreenWidth() - 6 * Whale->object().localScale().x));
}

Routine Scene41::Plot() {
  co_await NextFrame();
  // The point must not lie to his right, since MoveWhale leads on to his speech only on its other
  // branch.
  co_await Whale->MoveWhale(FountainPoint->position().x);
}

void Scene41::TurnWaterSoundOn() {
  if (!_fountainSound) return;
  _fountainSound->mute = !GameSettings::IsSoundsEnabled();
  _fountainSound->Play();
}

void Scene41::TurnWaterSoundOff() {
  if (_fountainSound) Run(DecreaseWaterVolume());
}

Routine Scene41::DecreaseWaterVolume() {
  while (_fountainSound->volume > 0) {
    // From volume 1 this takes about 20 frames. The lower bound of 0 keeps the last step from
    // going negative.
    _fountainSound->volume = std::max(_fountainSound->volume - 0.05F, 0.0F);
    co_await NextFrame();
  }
}

void Scene41::Finish() {
  StopRoutines();
  SwitchTo(Scenes::Scene43);
}
