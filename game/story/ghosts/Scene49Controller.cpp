/*
 * Builds up a landscape by sliding and fading its layers together while one line is spoken.
 * OnStart fetches the water's renderers and hides the island's underside, and Cutscene then starts
 * overlapping five-second tweens without awaiting them. Only the two waits decide when the scene
 * ends.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "game/story/steps/Steps.h"

/// The hidden lake comes into view layer by layer while Tumka tells of it.
class Scene49Controller : public Component {
 public:
  static void Describe(Schema<Scene49Controller>& schema) {
    schema.Field("mainCamera", &Scene49Controller::mainCamera)
        .Optional()
        .Field("mountainsFront", &Scene49Controller::mountainsFront)
        .Field("waterFront", &Scene49Controller::waterFront)
        .Field("waterBack", &Scene49Controller::waterBack)
        .Field("underislandFront", &Scene49Controller::underislandFront)
        .Field("underislandBack", &Scene49Controller::underislandBack);
  }

 private:
  void OnStart() override {
    Sound("LakeAmbience").Play();
    waterFrontRenderer = waterFront->Get<SpriteRenderer>();
    waterBackRenderer = waterBack->Get<SpriteRenderer>();
    // A fade of no length sets the starting state, from which Cutscene fades these layers in.
    Fade(underislandFront, 0, 0);
    // The list needs at least three layers, here and in Cutscene; any beyond the third are left
    // untouched.
    for (int i = 0; i < 3; ++i) Fade(underislandBack.at(i), 0, 0);
    Run(Cutscene());
  }

  Routine Cutscene() {
    MoveLocalY(mountainsFront, -1.5F, 5).Eased(Ease::InSine);
    MoveLocalY(waterFront, -1.46F, 5).Eased(Ease::InOutSine);
    Fade(waterFrontRenderer, 1, 5).Eased(Ease::Linear);
    MoveLocalY(waterBack, -6.3F, 5).Eased(Ease::InOutSine);
    Fade(waterBackRenderer, 1, 5).Eased(Ease::Linear);
    Fade(underislandFront, 1, 5).Eased(Ease::Linear);
    co_await Seconds(1);
    for (int i = 0; i < 3; ++i) Fade(underislandBack.at(i), 1, 5).Eased(Ease::Linear);
    // The back layers begin their fade together with this line, so it must last at least 4.5
    // seconds for them to finish: 4.5 + 0.5 makes their 5.
    co_await Seconds(Sound("tb-130").Polish("tb-43").Play() + 0.5F);
    SwitchTo(Scenes::Scene50);
  }

  Handle<Camera> mainCamera;
  Handle<Object> mountainsFront, waterFront, waterBack;
  Handle<SpriteRenderer> underislandFront;
  std::vector<Handle<SpriteRenderer>> underislandBack;
  Handle<SpriteRenderer> waterFrontRenderer, waterBackRenderer;
};

REGISTER_COMPONENT(Scene49Controller);
