/*
 * Beats the mix at indexMix, swapping the ingredients for one dough sprite whose frames advance as
 * waypoints are reached. Activated has to run once for each mix, and Finish moves on to the next.
 * canPress is set from construction, as no flight into the bowl comes first.
 */
#include "game/minigames/kitchen/stirring/Whisk.h"

REGISTER_COMPONENT(Whisk);

Whisk::Whisk() {
  SetPrompts(94, 95, 96);
  canPress = true;
}

void Whisk::Describe(Schema<Whisk>& schema) {
  schema.Extends<StirringTool>()
      .Field("Mix", &Whisk::mixes)
      .Field("indexToNextFrame", &Whisk::indexToNextFrame)
      .Field("pointToUP", &Whisk::pointToUP)
      .Field("pointToDown", &Whisk::pointToDown)
      .Field("upSortingOrder", &Whisk::upSortingOrder)
      .Field("downSortingOrder", &Whisk::downSortingOrder)
      .Field("tagObjects", &Whisk::tagObjects)
      .Field("moveFx", &Whisk::moveFx);
}

void Whisk::Mix::Describe(Schema<Mix>& schema) {
  schema.Field("countsTab", &Mix::countsTab)
      .Field("spritesMixOn", &Mix::spritesMixOn)
      .Field("spritesMixOff", &Mix::spritesMixOff)
      .Field("spritesMixingDough", &Mix::spritesMixingDough);
}

void Whisk::Activated(bool complexityGame) {
  mix().spritesMixOn->SetEnabled(true);
  for (const Handle<SpriteRenderer>& ingredient : mix().spritesMixOff) ingredient->SetEnabled(false);
  Rotate(object(), toRotation, 1);
  firstTap = true;
  minixingIndex = 0;
  Begin(complexityGame, tagObjects);
}

void Whisk::OnTapped() {
  if (active) StartLap(moveFx);
}

void Whisk::OnSwipeBegun() {
  // One SwipedLaps loop serves the whole mix; a second would compete for the same moves.
  if (!std::exchange(firstTap, false)) return;
  Tweens::Of(object()).Kill(Completing::Yes);
  Run(SwipedLaps(kExactReach));
}

void Whisk::OnReached(int waypoint) {
  if (waypoint == pointToUP) SetSortingOrder(upSortingOrder);
  if (waypoint == pointToDown) SetSortingOrder(downSortingOrder);
  // An entry of 3 changes the dough at waypoint 2 the easy way and at waypoint 3 the hard way.
  const bool due = std::ranges::count(indexToNextFrame, easyLvl ? waypoint + 1 : waypoint) > 0;
  if (due && minixingIndex < std::ssize(mix().spritesMixingDough)) {
    mix().spritesMixOn->sprite = mix().spritesMixingDough[minixingIndex++];
  }
}

void Whisk::Finish() {
  // Advanced before the stage changes, so that the next activation finds the next mix. Past the
  // last one, mix() throws.
  ++indexMix;
  StirringTool::Finish();
}
