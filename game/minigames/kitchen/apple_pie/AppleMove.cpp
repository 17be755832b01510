/*
 * Brings an apple into the bowl, by a flight of three points after a tap or of two after a drag.
 * Both flights go through FlyIn() and end in Finish(), which swaps the apple for its double and
 * reports to the scene's controller. Each apple reports once it has landed, so the scene can count
 * them.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/kitchen/apple_pie/MoveObjects.h"

/// An apple for the bowl. Its target is its double in there, which takes its place.
class AppleMove : public MoveObjects {
 public:
  static void Describe(Schema<AppleMove>& schema) {
    schema.Extends<MoveObjects>()
        .Field("transformToBowl0", &AppleMove::transformToBowl0)
        .Field("transformToBowl", &AppleMove::transformToBowl)
        .Field("moveFx", &AppleMove::moveFx);
  }

 private:
  static constexpr int kOverTheBowl = 10, kInTheBowl = 6;

  void Init() override {
    compareTag1 = "bowl";
    if (!easyLvl) SetOrder(kOverTheBowl);
  }

  void OnTapClick() override {
    Sound(moveFx).Play();
    FlyIn({transformToBowl0, transformToBowl, toDesiredObject});
  }

  void In_bowler() override {
    // Without its collider the apple can't be touched or overlap again during the flight.
    object().Get<Collider>()->SetEnabled(false);
    const auto dropBehindRim = [this](int waypoint) {
      // The order falls from 10 to 6 during the flight, so the apple passes over the rim before it
      // sinks behind it.
      if (waypoint == 1) SetOrder(kInTheBowl);
    };
    FlyIn({transformToBowl, toDesiredObject}).OnWaypoint({this, dropBehindRim});
  }

  Tween FlyIn(std::vector<Place> way) {
    return Fly(object(), std::move(way), timeToMoveInObject).OnComplete({this, &AppleMove::Finish});
  }

  void Finish() override {
    toDesiredObject->SetActive(true);
    object().SetActive(false);
    KitchenController::instance()->NextStage();
  }

  void SetOrder(int order) { object().Get<SpriteRenderer>()->order = order; }

  Handle<Object> transformToBowl0, transformToBowl;
  std::string moveFx;
};

REGISTER_COMPONENT(AppleMove);
