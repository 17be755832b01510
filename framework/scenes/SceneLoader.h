#pragma once

#include <optional>

#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/Scenes.h"

/// The game's way to change the scene.
class SceneLoader : public SceneLoaderBase {
 public:
  using SceneLoaderBase::SwitchToScene;

  static Handler SwitchToScene(Scenes target_scene, float fade_duration = -1);
  static Handler SwitchToScene(Scenes target_scene, TransitionMethod transition_type, float fade_duration);

  /// `None` in a scene that is not one of `Scenes`.
  static Scenes GetCurrentScene();
  /// Raised with the old and the new active scene.
  static Event<Scenes, Scenes>& OnSceneLoaded();
};
