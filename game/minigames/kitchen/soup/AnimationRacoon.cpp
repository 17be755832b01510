/*
 * Turns events of the cooking clips into sounds, triggers on the board and the food, and the
 * flight of the thrown grass. Nothing here decides when a stroke happens: `sliced_Fruit` starts
 * the clips and sets `FoodAnimator` to its own animator beforehand. The landing of the grass moves
 * the game on.
 */
#include "game/minigames/kitchen/soup/AnimationRacoon.h"

#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/kitchen/PromptingStation.h"

REGISTER_COMPONENT(AnimationRacoon);

void AnimationRacoon::Describe(Schema<AnimationRacoon>& schema) {
  schema.Field("soundFx", &AnimationRacoon::soundFx)
      .Field("soundFxThrowGrass", &AnimationRacoon::soundFxThrowGrass)
      .Field("boardAnim", &AnimationRacoon::boardAnim)
      .Field("grass", &AnimationRacoon::grass)
      .Field("parentGrass", &AnimationRacoon::parentGrass)
      .Field("grassAngleFinishPoint", &AnimationRacoon::grassAngleFinishPoint)
      .Field("grassFinishPoint", &AnimationRacoon::grassFinishPoint)
      .Field("timeMove", &AnimationRacoon::timeMove)
      .Operation("AfterCut1", &AnimationRacoon::AfterCut)
      .Operation("AfterCut2", &AnimationRacoon::AfterCut)
      .Operation("AfterCut3", &AnimationRacoon::AfterQuickCut)
      .Operation("BoardAnim", &AnimationRacoon::BoardAnim)
      .Operation("SliceFinish", &AnimationRacoon::SliceFinish)
      .Operation("SoundThrowGrass", &AnimationRacoon::SoundThrowGrass)
      .Operation("ThrowGrass", &AnimationRacoon::ThrowGrass);
}

void AnimationRacoon::AfterCut() {
  FoodAnimator->SetTrigger("tap");
  // The upper bound is excluded, so 4 is not drawn.
  Sound(soundFx + std::to_string(Random::Int(1, 4))).Play();
}

void AnimationRacoon::AfterQuickCut() {
  FoodAnimator->SetTrigger("tap");
  Sound("Rezet_ovoshi_bistro").Play();
}

void AnimationRacoon::SoundThrowGrass() { Sound(soundFxThrowGrass).Play(); }

void AnimationRacoon::ThrowGrass() {
  // Leaves the hand before any tween starts; otherwise the arm's motion would add to the flight.
  grass->SetParent(parentGrass);
  grass->SetActive(true);
  // Half a turn from whatever angle it has now, spread over the same time as the flight.
  Rotate(grass, grass->angles() - Vec3(0, 0, 180), timeMove);
  const auto dropBehindRim = [this](int waypoint) {
    if (waypoint == 1) grass->Get<SpriteRenderer>()->order = -3;
  };
  Fly(grass, {grassAngleFinishPoint, grassFinishPoint}, timeMove)
      .OnWaypoint({this, dropBehindRim})
      .OnComplete({this, [] { KitchenController::instance()->NextStage(); }});
}
