#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/ILoadable.h"
#include "framework/core/ISceneOffer.h"
#include "framework/core/PlainEvent.h"
#include "framework/core/SafeEvent.h"
#include "framework/core/TransitionMethod.h"
#include "framework/scenes/TransitionHandler.h"

/// Changes the scene, one transition at a time: it darkens the screen, asks the offers, waits for the loadables, loads
/// the scene and fades back. A request made during a transition is refused. Each request answers the transition that
/// runs after it, if any; a negative duration stands for the project's.
class SceneLoaderBase {
 public:
  using Handler = std::shared_ptr<TransitionHandler>;

  static constexpr const char* zero_scene = "InitScene";
  static constexpr const char* none_scene = "None";
  static constexpr const char* transition_simulation = "Simulation-Scene";
  static constexpr const char* logTag = "SceneLoader ► ";

  /// Leaves the start-up scene.
  static void StaticAwake();

  static Handler SwitchToScene(const std::string& target_scene, float fade_duration = -1);
  static Handler SwitchToScene(const std::string& target_scene, TransitionMethod transition_type, float fade_duration);
  static Handler SwithToFirstScene() { return SwitchToScene(first_scene()); }
  /// Unloads the current scene before it loads the target.
  static Handler SwitchViaEmpty(const std::string& target_scene);
  /// Fades out and in without changing the scene, perhaps around an ad. `on_screen_obscured` is called as the screen
  /// begins to clear.
  static Handler SimulateTransition(Callback<> on_screen_obscured, Callback<> show_ads, float override_duration = -1);
  /// The same with the offers, which take `name` for the scene that is left.
  static Handler SimulateTransition(const std::string& name, Callback<> on_screen_obscured,
                                    float override_duration = -1);
  static Handler ApplyTransition(Handler handler);

  static bool IsLoadingLevel() { return GetTransitionHandler() != nullptr; }
  static Handler GetTransitionHandler();
  static std::string GetCurrentSceneName();
  static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
  /// The current scene when no transition runs.
  static std::string GetTargetSceneName();
  static void SetTargetScene(const std::string& scene);
  /// The target that an offer has put on hold.
  static const std::string& GetSuspendedSceneName();
  /// The last scene left that is no offer's own.
  static const std::string& GetPreviousSceneName();
  /// Ignores case; the start-up scene also answers to "None".
  static bool IsSceneActive(const std::string& scene_name);
  /// Transitions keep no scene loaded in the background.
  static bool IsSceneLoaded(const std::string& /*scene_name*/) { return false; }
  static const std::string& first_scene();
  static float transition_duration();

  static SafeEvent<>& OnScreenObscured();
  /// From 0 to 1.
  static PlainEvent<float>& OnLoadProgressChange();
  /// Raised as the screen begins to clear.
  static SafeEvent<>& OnTransitionCompleted();

  // What the next transition loads before the scene

  static void AddLoadable(std::shared_ptr<ILoadable> loadable);
  static void RemoveLoadable(const ILoadable* loadable);
  static void RemoveLoadable(const std::string& identifier);
  template <class T>
  static std::shared_ptr<T> FindLoadable() {
    return FirstOf<T>(loadables());
  }
  static bool IsResourcesAreWaiting();
  static Routine LoadResourcesAction();

  // What may act between two scenes

  static void AddOffer(std::shared_ptr<ISceneOffer> offer);
  static void RemoveOffer(const ISceneOffer* offer);
  template <class T>
  static void RemoveOffers() {
    while (const std::shared_ptr<T> offer = FirstOf<T>(listedOffers())) RemoveOffer(offer.get());
  }
  template <class T>
  static std::shared_ptr<T> FindOffer() {
    return FirstOf<T>(offers());
  }
  /// Asks them from the highest priority down, until one acts.
  static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);

  /// A line that is no error is written only with the setting `scene_loader_debug`.
  static void LogMessage(const std::string& msg, bool error = false);

 private:
  friend class LoadResources;
  friend class TransitionHandler;

  static void CompleteTransition();

  static std::vector<std::shared_ptr<ILoadable>>& loadables();
  /// By rising priority. The first call makes one of each marked class.
  static std::vector<std::shared_ptr<ISceneOffer>>& offers();
  /// The same without making any.
  static std::vector<std::shared_ptr<ISceneOffer>>& listedOffers();

  template <class T, class List>
  static std::shared_ptr<T> FirstOf(const List& list) {
    for (const auto& entry : list) {
      if (auto found = std::dynamic_pointer_cast<T>(entry)) return found;
    }
    return nullptr;
  }
};
