/*
 * A click asks the scene loader which scene is current and switches to that same scene.
 */
#include "framework/core/ButtonClickHandler.h"
#include "framework/scenes/SceneLoader.h"

/// Starts the current scene over.
class RestartButton : public ButtonClickHandler {
  void OnButtonClick() override { SceneLoader::SwitchToScene(SceneLoader::GetCurrentScene()); }
};

REGISTER_COMPONENT(RestartButton);
