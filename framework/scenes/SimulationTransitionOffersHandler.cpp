/*
 * Lets an offer load its scene on top of the current one while the screen is dark. The transition
 * stays in its Prepare state as long as the offer is open, so other requests are refused until
 * CompleteOffer darkens the screen again and continues. LoadAction then unloads the offer's scene
 * before the common ending.
 */
#include "framework/scenes/SimulationTransitionOffersHandler.h"

#include "engine/scene/World.h"
#include "framework/outreach/AnalyticsManager.h"
#include "framework/scenes/SceneLoaderBase.h"

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string transition_name,
                                                                     Callback<> screen_changed, float duration)
    : SimulationTransitionHandler(std::move(screen_changed), {}, duration),
      transition_name(std::move(transition_name)) {
  // Replaces the name set by the base class. From here on, a `target_scene` that differs from
  // `transition_name` means that an offer has redirected the transition. The parameter has been
  // moved from, hence `this->`.
  target_scene = this->transition_name;
}

void SimulationTransitionOffersHandler::OnDark() {
  switch (SceneLoaderBase::CheckAllOffers(transition_name, SceneLoaderBase::transition_simulation)) {
    case OfferReply::Skipped:
      return ContinueLoad();
    case OfferReply::ShowWithAds:
      return ContinueLoadAfterAd();
    case OfferReply::ShownNoAds:
      return Run(ShowOfferScene());
  }
}

Routine SimulationTransitionOffersHandler::ShowOfferScene() {
  ShowLoadingUI();
  SceneLoaderBase::LogMessage("Load Offer scene: " + target_scene);
  const std::shared_ptr<SceneLoad> load = World::Load(target_scene, LoadMode::Add);
  ChangeLoadProgress(1);  // The offer's scene is heard although the transition goes on.
  co_await Until([&] { return !load || load->done; });
  // If the scene did not load, the transition goes on as though the offer had ended, instead of
  // waiting for a CompleteOffer.
  if (!load || load->failed) co_return ContinueLoad();
  World::SetActiveScene(*World::FindScene(target_scene));
  ClearScreen();
}

void SimulationTransitionOffersHandler::CompleteOffer(const ISceneOffer& /*sceneOffer*/) {
  SceneLoaderBase::LogMessage("Complete offer");
  Darken([this] { ContinueLoad(); });
}

void SimulationTransitionOffersHandler::BeforeComplete() {
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name);
}

Routine SimulationTransitionOffersHandler::LoadAction() {
  if (target_scene != transition_name) {
    // The exchange hands the offer's scene to Unload and restores the own name in one step.
    const std::shared_ptr<SceneLoad> unload = World::Unload(std::exchange(target_scene, transition_name));
    while (unload && !unload->done) co_await NextFrame();
  }
  co_await SimulationTransitionHandler::LoadAction();
}
