#include "engine/graphics/Camera.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// Back at the ship, Tumka thanks her crew for the fright that they gave Mary's pirates, and they cheer.
class Scene91 : public Component {
 public:
  static void Describe(Schema<Scene91>& schema) {
    schema.Field("tolbo", &Scene91::tolbo)
        .Field("pirates", &Scene91::pirates)
        .Field("allWhitePeople", &Scene91::allWhitePeople);
  }

 private:
  // The crew stand in a row across the middle, which a very wide screen would leave small.
  static constexpr float kClosing = 1;

  void OnStart() override { Run(Story()); }

  Routine Story() {
    const Handle<Camera> camera = Camera::Main();
    camera->size = Framed(5, kClosing);
    co_await NextFrame();
    MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::Tumka);
    for (const auto& pirate : pirates) MyUtilClass::SetSortingLayerToBody(pirate, SortingLayer::Tumka);
    co_await Seconds(1);

    // The camera closes in on Tumka as she speaks.
    Move(camera, {-0.9F, -0.5F}, 8);
    Zoom(camera, Framed(4.4F, kClosing), 8);

    tolbo->SetBool("TalkBool", true);
    co_await Say(Voice("tb-167").Polish("tb-79"));
    co_await Say(Voice("tb-168").Polish("tb-80"));
    tolbo->SetBool("TalkBool", false);
    co_await Seconds(0.2F);

    // A cut back and over to the ship for the cheer, which the ghosts on deck join.
    Handle<Object>(camera)->SetPosition(Vec2(-2.6F, 0.1F));
    camera->size = Framed(5.3F, kClosing);
    co_await CheerTogether(allWhitePeople, 0.05F);
    co_await Seconds(0.5F);
    SwitchTo(Scenes::Scene92);
  }

  Handle<Animator> tolbo;
  std::vector<Handle<Object>> pirates;
  Crowd allWhitePeople;
};

REGISTER_COMPONENT(Scene91);
