/*
 * Unloads the current scene before the next is loaded. Unloading fills the progress bar up to 0.5,
 * and loading goes on from 0.6.
 */
#include "framework/scenes/TransitionViaEmpty.h"

#include "engine/scene/World.h"
#include "framework/core/ServiceFade.h"
#include "framework/scenes/SceneLoaderBase.h"

void TransitionViaEmpty::PrepareTransition() {
  SceneLoaderBase::LogMessage("Prepare transition via empty");
  Darken([this] {
    ScreenObscured();
    ShowLoadingUI();
    ChangeLoadProgress(kProgressAtStart);
    Run(LeaveScene(SceneLoaderBase::GetCurrentSceneName()));
  });
}

// The name is taken by value, because the routine goes on after the caller's temporary is gone.
Routine TransitionViaEmpty::LeaveScene(std::string current_scene) {
  SceneLoaderBase::LogMessage("Load empty scene");
  World::CreateEmptyScene(SceneLoaderBase::none_scene);
  const std::shared_ptr<SceneLoad> unload = World::Unload(current_scene);
  while (unload && !unload->done) {
    ChangeLoadProgress(unload->progress * 0.5F);
    co_await NextFrame();
  }
  // The dark is lifted for the ads; LoadAction makes it opaque again.
  if (CheckAllOffers(current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Routine TransitionViaEmpty::LoadAction() {
  ServiceFade::SetAlpha(1);
  co_await LoadTarget(0.5F, 0.6F);
}
