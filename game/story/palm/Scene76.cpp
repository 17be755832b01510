/*
 * Runs one routine from the ship's arrival to the damage on deck, awaiting the moves that must
 * finish and letting sounds, punches and the camera shake run alongside. March starts Tumka's line
 * and notes in lineEnd when it will be over. Plot reads that at the end, so the scene is not
 * switched in the middle of a sentence.
 */
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// Mary's ship comes in to the shore, her pirates march off to the palm and chop it down, and it falls onto the ship.
class Scene76 : public Component {
 public:
  static void Describe(Schema<Scene76>& schema) {
    schema.Field("camera", &Scene76::camera)
        .Field("ship", &Scene76::ship)
        .Field("pointShipMove", &Scene76::pointShipMove)
        .Field("pirates", &Scene76::pirates)
        .Field("pointWay", &Scene76::pointWay)
        .Field("timeMovePirats", &Scene76::timeMovePirats)
        .Field("palm", &Scene76::palm)
        .Field("piratesAnim", &Scene76::piratesAnim)
        .Field("maryInShip", &Scene76::maryInShip);
  }

 private:
  void OnStart() override {
    MyUtilClass::SetSortingLayerToBody(ship, SortingLayer::Tumka);
    Run(Plot());
  }

  Routine Plot() {
    co_await Seconds(1);
    co_await Move(ship, pointShipMove, 5);
    co_await MoveBy(maryInShip, {0, -1}, 2);

    co_await March();
    pirates->SetActive(false);
    co_await Seconds(3);

    // The blows fall a second apart and each shudder lasts 0.8 seconds, so one is over before the
    // next begins.
    Chop();
    co_await Seconds(1);
    Chop();
    co_await Seconds(1);
    Chop();
    Sound("chop_tree").Play();
    Sound("falling_tree").Play();
    co_await Rotate(palm, {0, 0, 80}, 2);

    Sound("ship_damage").Play();
    ShakePosition(camera->object(), 1, {.strength = 0.3F, .vibrato = 10, .randomness = 90});
    // With lineEnd at 20 and the clock at 18.5 this waits 2.5 seconds; at 21 the difference is
    // negative, counts as 0, and 1 second remains. That last second also gives the camera shake
    // its time.
    co_await Seconds(std::max(lineEnd - Time::Now(), 0.0) + 1);
    SwitchTo(Scenes::Scene77);
  }

  Routine March() {
    pirates->SetActive(true);
    std::vector<Place> path(pointWay.begin(), pointWay.end());
    for (const auto& pirate : piratesAnim) pirate->SetBool("WalkBool", true);
    // The line is not awaited: the pirates walk while it is heard, and it may outlast the walk.
    lineEnd = Time::Now() + Voice("tb-153").Polish("tb-66").Play().TimeLeft();
    co_await FollowPath(pirates, path, timeMovePirats, {.facing = PathFacing::LeftOrRight}).Eased(Ease::Linear);
  }

  /// One blow of the axe: the palm shudders.
  void Chop() {
    Sound("chop_tree").Play();
    PunchPosition(palm, {0.05F, 0, 0}, 0.8F, {.vibrato = 10, .elasticity = 1});
  }

  Handle<Camera> camera;
  Handle<Object> ship, pointShipMove, pirates, palm, maryInShip;
  std::vector<Handle<Object>> pointWay;
  float timeMovePirats = 0;
  Crowd piratesAnim;
  double lineEnd = 0;  ///< When Tumka's line will have ended, in game seconds.
};

REGISTER_COMPONENT(Scene76);
