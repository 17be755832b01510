/*
 * Turns each cut into a slice that flies to the bowl. SliceApple() hands out the next index, and
 * Slice() waits for the knife before it uncovers the slices and sends that one off. The last but
 * one cut also sends the last slice, raises the heap and reports the apple as done, so `partApple`
 * needs at least two entries.
 */
#include "game/minigames/kitchen/apple_pie/ManagerSliceApple.h"

#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/kitchen/PromptingStation.h"
#include "game/minigames/kitchen/apple_pie/SliceApples.h"

REGISTER_COMPONENT(ManagerSliceApple);

void ManagerSliceApple::Describe(Schema<ManagerSliceApple>& schema) {
  schema.Field("partApple", &ManagerSliceApple::partApple)
      .Field("upLvlApple", &ManagerSliceApple::upLvlApple)
      .Field("pointWayFinish", &ManagerSliceApple::pointWayFinish)
      .Field("finishPositionPartApple", &ManagerSliceApple::finishPositionPartApple)
      .Field("timeMovePartApple", &ManagerSliceApple::timeMovePartApple)
      .Field("applesUp", &ManagerSliceApple::applesUp)
      .Field("sliceAppleManager", &ManagerSliceApple::sliceAppleManager);
}

void ManagerSliceApple::SliceApple() {
  if (countSlicePart < partApple.size()) Run(Slice(countSlicePart++));
}

Routine ManagerSliceApple::Slice(std::size_t index) {
  constexpr float kKnifeFalls = 0.33F;
  co_await NextFrame();
  co_await Seconds(kKnifeFalls);
  upLvlApple->SetActive(false);
  SendToBowl(partApple[index]);
  // With five slices, index 3 passes (3 + 2 = 5) and goes on to send partApple[4]; the indices
  // before it stop here.
  if (index + 2 != partApple.size()) co_return;

  sliceAppleManager->ManagerFinish(this);
  ++countSlicePart;
  co_await Seconds(0.5F);
  // Waits for the landing, so the heap rises only when the last slice is in.
  co_await SendToBowl(partApple.back());
  applesUp->MoveUp();
  KitchenController::instance()->NextStage();
}

Tween ManagerSliceApple::SendToBowl(Handle<Object> slice) const {
  constexpr int kLift = 5, kInTheBowl = 5;
  const Handle<SpriteRenderer> picture = slice->Get<SpriteRenderer>();
  picture->order += kLift;
  // Halfway through the flight, at 0.5 s of 1, the lifted order is replaced by that of the bowl's
  // contents.
  After(timeMovePartApple / 2, [picture] { picture->order = kInTheBowl; }).Unscaled().For(slice);
  return Fly(slice, {pointWayFinish, finishPositionPartApple}, timeMovePartApple).OnComplete([slice] {
    slice->SetActive(false);
  });
}
