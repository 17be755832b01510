#include "engine/graphics/SpriteRenderer.h"
#include "framework/scenes/SceneLoader.h"
#include "game/story/steps/Steps.h"

/// A slow zoom out over the island in the lanterns' flickering light while Tumka speaks. The same script plays another
/// scene with another line, and so it chooses both by the scene that it finds itself in.
class Scene62Controller : public Component {
 public:
  static void Describe(Schema<Scene62Controller>& schema) {
    schema.Field("mainCamera", &Scene62Controller::mainCamera).Field("lightGlow", &Scene62Controller::lightGlow);
  }

 private:
  struct Ending {
    Scenes scene;
    Line line;
    float pause;  ///< After the line.
    Scenes next;
  };

  void OnStart() override { Run(Cutscene()); }

  /// All the glows share one brightness in a frame, and take another in the next.
  void OnUpdate() override {
    const float alpha = Random::Range(0.08F, 0.15F);
    for (const auto& glow : lightGlow) glow->color.a = alpha;
  }

  Routine Cutscene() {
    Zoom(mainCamera, 5, 10);
    const std::array endings{
        Ending{Scenes::Scene62, Sound("tb-139").Polish("tb-52"), 0.5F, Scenes::MapScene},
        Ending{Scenes::Scene66, Sound("tb-141").Polish("tb-54"), 0, Scenes::Scene67},
    };
    const Scenes here = SceneLoader::GetCurrentScene();
    const auto ending = std::ranges::find(endings, here, &Ending::scene);
    if (ending == endings.end()) {
      co_await Seconds(1);
      co_return;
    }
    co_await Seconds(ending->line.Play().TimeLeft() + ending->pause);
    SwitchTo(ending->next);
  }

  Handle<Camera> mainCamera;
  std::vector<Handle<SpriteRenderer>> lightGlow;
};

REGISTER_COMPONENT(Scene62Controller);
