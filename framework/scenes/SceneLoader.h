#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/device/AdService.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/Scenes.h"

/// The game's way to change the scene.
class SceneLoader : public SceneLoaderBase {
 public:
  using SceneLoaderBase::SimulateTransition;
  using SceneLoaderBase::SwitchToScene;

  static Handler SwitchToScene(Scenes target_scene, float fade_duration = -1);
  static Handler SwitchToScene(Scenes target_scene, TransitionMethod transition_type, float fade_duration);
  /// With `show_ads`, around an interstitial.
  static Handler SimulateTransition(Callback<> on_screen_obscured, bool show_ads = false, float override_duration = -1);

  /// Sets the banner's rules aside for the next scene.
  static void OverrideBannerSettings(std::optional<bool> visible, BannerPosition pos);

  /// `None` in a scene that is not one of `Scenes`.
  static Scenes GetCurrentScene();
  /// Raised with the old and the new active scene.
  static Event<Scenes, Scenes>& OnSceneLoaded();
};
