/*
 * Brings Tumka and the whole crew onto one sorting layer. The night scenes built on this class
 * await it before anyone speaks, so the layer change and the pause are over by the first line.
 */
#include "game/story/night/DeckAtNight.h"

#include "game/toolkit/scenekit/MyUtilClass.h"

void DeckAtNight::Describe(Schema<DeckAtNight>& schema) {
  schema.Field("tolbo", &DeckAtNight::tolbo).Field("pirates", &DeckAtNight::pirates);
}

Routine DeckAtNight::StepForward() {
  co_await NextFrame();
  MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::Tumka);
  for (const auto& pirate : pirates) MyUtilClass::SetSortingLayerToBody(pirate, SortingLayer::Tumka);
  co_await Seconds(1);
}
