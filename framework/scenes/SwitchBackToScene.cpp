#include "framework/core/KeyListener.h"
#include "framework/scenes/SceneLoader.h"

/// Switches to a scene when the back key is pressed.
class SwitchBackToScene : public Component {
 public:
  static void Describe(Schema<SwitchBackToScene>& schema) {
    schema.Field("target_scene", &SwitchBackToScene::target_scene).Field("sceneName", &SwitchBackToScene::sceneName);
  }

 private:
  void OnEnable() override { KeyListener::AddKey(KeyListener::kBackKey, {this, &SwitchBackToScene::OnKeyPressed}); }
  void OnDisable() override { KeyListener::OnKeyPressed().Remove({this, &SwitchBackToScene::OnKeyPressed}); }

  void OnKeyPressed(const std::string& key) {
    if (key == KeyListener::kBackKey)
      SceneLoader::SwitchToScene(sceneName.empty() ? EnumName(target_scene) : sceneName);
  }

  Scenes target_scene = Scenes::None;
  std::string sceneName;  ///< Any scene's name; it wins over `target_scene`.
};

REGISTER_COMPONENT(SwitchBackToScene);
