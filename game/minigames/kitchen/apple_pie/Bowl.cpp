/*
 * Carries the bowl to the sink, by a tap or by a drag, while it changes to `scaleEnd`. Both ways
 * use FlyToSink() and differ in the point they pass. While it is carried, its parts lie on a
 * raised sorting layer, and they return to the default one on reaching the sink. Finish() then
 * disables the component and reports to the controller.
 */
#include "game/minigames/kitchen/apple_pie/Bowl.h"

#include "game/toolkit/scenekit/EyesAdjuster.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace {

/// The order at which the sink's front covers the bowl.
constexpr int kSinkInFront = 12;

}  // namespace

REGISTER_COMPONENT(Bowl);

void Bowl::Describe(Schema<Bowl>& schema) {
  schema.Extends<MoveObjects>()
      .Field("scaleEnd", &Bowl::scaleEnd)
      .Field("wayPoint", &Bowl::wayPoint)
      .Field("wayPoint5P", &Bowl::wayPoint5P)
      .Field("washbasinSpriteRenderer", &Bowl::washbasinSpriteRenderer)
      .Field("ObjectUp", &Bowl::ObjectUp)
      .Field("eyesController", &Bowl::eyesController)
      .Field("target", &Bowl::target);
}

void Bowl::Init() {
  // Kept before any flight changes the scale; the scene reads it through ScaleStart() to undo the
  // change.
  scaleStart = object().localScale();
  compareTag1 = "sink";
  // On easy the sink's front covers the bowl from the start; after a drag that waits for a
  // waypoint of the flight.
  if (easyLvl) washbasinSpriteRenderer->order = kSinkInFront;
}

void Bowl::OnTapClick() {
  SetLayer(SortingLayer::DownRacon);
  eyesController->SetTarget(target);
  FlyToSink(wayPoint).OnComplete({this, &Bowl::Finish});
}

void Bowl::OnOverlap(Collider& other) {
  if (other.tag() != "sink") return;
  SetLayer(SortingLayer::Default);
  MoveObjects::OnOverlap(other);
  // On hard the sink answers a single overlap, so the bowl can't set off twice.
  if (!easyLvl) other.SetEnabled(false);
}

void Bowl::In_bowler() {
  const auto dropBehindRim = [this](int waypoint) {
    if (waypoint == 1) washbasinSpriteRenderer->order = kSinkInFront;
  };
  FlyToSink(wayPoint5P).OnWaypoint({this, dropBehindRim}).OnComplete({this, &Bowl::FinishSoon});
}

Tween Bowl::FlyToSink(Handle<Object> via) {
  // The scaling runs beside the flight for the same time, and only the flight is returned to hang
  // callbacks on.
  Scale(object(), scaleEnd, timeToMoveInObject);
  return Fly(object(), {via, toDesiredObject}, timeToMoveInObject);
}

// Its collider stays on, for the washing.
void Bowl::Finish() {
  SetLayer(SortingLayer::Default);
  SetEnabled(false);
  KitchenController::instance()->RandFinishSoundAndNextStage();
}

void Bowl::SetLayer(SortingLayer layer) const {
  for (const auto& body : ObjectUp) MyUtilClass::SetSortingLayerToBody(body, layer);
}
