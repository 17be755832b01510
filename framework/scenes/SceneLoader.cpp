/*
 * Adds the scene enum, ads and banners to the name-based scene switching. The enum overloads turn
 * a scene into its name and pass it on; OnSceneLoaded works the other way, turning a change of the
 * active scene into a pair of enum values, old and new.
 */
#include "framework/scenes/SceneLoader.h"

#include "engine/core/Service.h"
#include "engine/scene/World.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/BaseBannerLifecycle.h"

namespace {

struct SceneWatch : Tracked {
  SceneWatch() { World::ActiveSceneChanged().Add({this, &SceneWatch::SceneLoadedReady}); }

  void SceneLoadedReady(const std::string& /*name*/) {
    const Scenes next = SceneLoader::GetCurrentScene();
    // The exchange returns the old scene while storing the new one.
    onSceneLoaded.Raise(std::exchange(last, next), next);
  }

  // Read when the watch is first used, so changes before the first OnSceneLoaded call are not
  // reported.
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

SceneLoader::Handler SceneLoader::SimulateTransition(Callback<> on_screen_obscured, bool show_ads,
                                                     float override_duration) {
  const Callback<> ad = show_ads ? Callback<>(&AdsManager::ShowInterstitial) : nullptr;
  return SimulateTransition(std::move(on_screen_obscured), ad, override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, BannerPosition pos) {
  // Without a small banner lifecycle the override is dropped.
  if (const auto lifecycle = AdsManager::smallBannerLifecycle()) lifecycle->OverrideSettings(visible, pos);
}

// A scene whose name is not in the enum counts as None.
Scenes SceneLoader::GetCurrentScene() { return Utils::ToEnum(GetCurrentSceneName(), Scenes::None); }
Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() { return Service<SceneWatch>().onSceneLoaded; }
