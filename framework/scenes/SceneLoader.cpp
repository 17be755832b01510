#include "framework/scenes/SceneLoader.h"

#include "engine/core/Service.h"
#include "engine/scene/World.h"

namespace {

struct SceneWatch : Tracked {
  SceneWatch() { World::ActiveSceneChanged().Add({this, &SceneWatch::SceneLoadedReady}); }

  void SceneLoadedReady(const std::string& /*name*/) {
    const Scenes next = SceneLoader::GetCurrentScene();
    onSceneLoaded.Raise(std::exchange(last, next), next);
  }

  Scenes last = SceneLoader::GetCurrentScene();
  Event<Scenes, Scenes> onSceneLoaded;
};

}  // namespace

SceneLoader::Handler SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration) {
  return SwitchToScene(EnumName(target_scene), fade_duration);
}

SceneLoader::Handler SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                float fade_duration) {
  return SwitchToScene(EnumName(target_scene), transition_type, fade_duration);
}

Scenes SceneLoader::GetCurrentScene() { return Utils::ToEnum(GetCurrentSceneName(), Scenes::None); }
Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() { return Service<SceneWatch>().onSceneLoaded; }
