#include "engine/core/Time.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// The camera follows the ship out of the harbour: Mary sits sad on deck, the pirates cheer, and the ship sails on.
class Scene111 : public Component {
 public:
  static void Describe(Schema<Scene111>& schema) {
    schema.Field("ship", &Scene111::ship)
        .Field("pointShipMove", &Scene111::pointShipMove)
        .Field("pointShipMove2", &Scene111::pointShipMove2)
        .Field("pirates", &Scene111::pirates)
        .Field("cameraPosition", &Scene111::cameraPosition)
        .Field("merryAnim", &Scene111::merryAnim)
        .Field("piratesAnim", &Scene111::piratesAnim);
  }

 private:
  void OnStart() override {
    MyUtilClass::SetSortingLayerToBody(ship, SortingLayer::Tumka);
    Run(Story());
  }

  Routine Story() {
    co_await Seconds(1);
    const Handle<Camera> camera = Camera::Main();
    const float heldSize = camera->size;
    const Vec3 heldAt = Handle<Object>(camera)->position();
    // The goal's scale stands for the size that the camera zooms to.
    Move(camera, cameraPosition, 5);
    Zoom(camera, Framed(cameraPosition->scale().x), 5);
    co_await Move(ship, pointShipMove, 5);

    const double lineEnds = Time::Now() + Voice("tb-186").Polish("tb-98").Play().TimeLeft();
    pirates->SetActive(true);
    merryAnim->Play("sitSad");
    co_await Seconds(2);
    for (const auto& pirate : piratesAnim) {
      pirate->SetBool("JoyBool", true);
      co_await Seconds(0.05F);
    }

    // The camera rides along with the deck while Tumka tells of sad Mary, and only then goes back to the wide shot,
    // level with where the ship sails, so that Tumka stays in it.
    const Tween sailing = Move(ship, pointShipMove2, 10);
    const Handle<Object> view(camera);
    const float astern = view->position().x - ship->position().x;
    while (Time::Now() < lineEnds && sailing.active()) {
      view->SetX(ship->position().x + astern);
      co_await NextFrame();
    }
    constexpr float kAstern = 1.5F;
    Move(camera, Vec3(pointShipMove2->position().x - kAstern, heldAt.y, heldAt.z), 5);
    Zoom(camera, heldSize, 5);
    co_await sailing;
    if (Time::Now() < lineEnds) co_await Seconds(static_cast<float>(lineEnds - Time::Now()));
    co_await Seconds(0.5F);
    SwitchTo(Scenes::Scene112);
  }

  Handle<Object> ship, pointShipMove, pointShipMove2, pirates, cameraPosition;
  Handle<Animator> merryAnim;
  Crowd piratesAnim;
};

REGISTER_COMPONENT(Scene111);
