/*
 * Runs a transition that changes no scene: the screen darkens, an ad may show, waiting loadables
 * are loaded, and the screen clears again. OnDark and BeforeComplete are the points where a
 * subclass steps in.
 */
#include "framework/scenes/SimulationTransitionHandler.h"

#include "framework/ads/AdsInterop.h"
#include "framework/scenes/SceneLoaderBase.h"

SimulationTransitionHandler::SimulationTransitionHandler(Callback<> screen_changed, Callback<> show_ads, float duration)
    : TransitionHandler(SceneLoaderBase::transition_simulation, duration),
      screen_changed(std::move(screen_changed)),
      show_ads(std::move(show_ads)) {
  VisibleLoading(false).FadeColor(Color::Black());
}

void SimulationTransitionHandler::PrepareTransition() {
  SceneLoaderBase::LogMessage("Prepare simulation transition without change scene");
  Darken([this] {
    ScreenObscured();
    OnDark();
  });
}

void SimulationTransitionHandler::OnDark() {
  if (!show_ads || AdsInterop::isFullscreenAdVisible()) return ContinueLoad();
  // Listening starts before the ad is requested, so that a change of visibility during `show_ads`
  // is not missed.
  ContinueLoadAfterAd();
  show_ads();
}

Routine SimulationTransitionHandler::LoadAction() {
  if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
    ShowLoadingUI();
    co_await SceneLoaderBase::LoadResourcesAction();
  }
  while (!IsSceneActivationAllowed()) co_await NextFrame();
  BeforeComplete();
  // Completing first frees the loader, so `screen_changed` may itself start a transition.
  Complete();
  SceneLoaderBase::LogMessage("Simulation call Screen Changed event");
  Utils::Try(std::string(SceneLoaderBase::logTag) + "On Screen Changed", screen_changed);
}
