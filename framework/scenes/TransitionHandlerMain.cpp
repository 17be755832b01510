/*
 * Loads the target in the dark and falls back to the first scene when that fails.
 * PrepareTransition darkens the screen and asks the offers; LoadAction then runs LoadTarget, which
 * a subclass can call with its own share of the progress bar. The load in `operation` is shared by
 * the routine, the activation switch and Complete.
 */
#include "framework/scenes/TransitionHandlerMain.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "framework/core/WarningPanel.h"
#include "framework/scenes/SceneLoaderBase.h"

TransitionHandler& TransitionHandlerMain::AllowSceneActivation(bool allow) {
  // Before LoadScene has run there is no load to tell; the base keeps the choice, and LoadScene
  // copies it into the new load.
  if (operation) operation->allowActivation = allow;
  return TransitionHandler::AllowSceneActivation(allow);
}

void TransitionHandlerMain::PrepareTransition() {
  SceneLoaderBase::LogMessage("Prepare default transition");
  Darken([this] {
    ScreenObscured();
    CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
  });
}

Routine TransitionHandlerMain::LoadAction() {
  ShowLoadingUI();
  ChangeLoadProgress(kProgressAtStart);
  co_await LoadTarget(1, 0.05F);
}

Routine TransitionHandlerMain::LoadTarget(float scale, float offset) {
  if (handle_loadables) co_await SceneLoaderBase::LoadResourcesAction();
  SceneLoaderBase::LogMessage("Load target scene: " + target_scene);
  co_await LoadScene(scale, offset);
  if (!HasLoaded() && target_scene != SceneLoaderBase::first_scene()) {
    // The wait further down asks whether `target_scene` is active, so the name has to follow the
    // scene that is really loaded.
    target_scene = SceneLoaderBase::first_scene();
    co_await LoadScene(scale, offset);
  }
  if (!HasLoaded()) {
    SceneLoaderBase::LogMessage("First scene " + target_scene + " are not found.", true);
    WarningPanel::ShowNoConnection(true, true);
    co_return;
  }

  ChangeLoadProgress(1);
  while (!IsSceneActivationAllowed() || !SceneLoaderBase::IsSceneActive(target_scene)) co_await NextFrame();
  Complete();
}

Routine TransitionHandlerMain::LoadScene(float scale, float offset) {
  operation = World::Load(target_scene);
  if (!operation) co_return Log::Missing("scene {}", target_scene);
  operation->allowActivation = IsSceneActivationAllowed();
  while (!operation->done) {
    // With scale 0.5 and offset 0.6, a progress of 0.5 shows as 0.85, and 1 would give 1.1, hence
    // the cap.
    ChangeLoadProgress(std::min(operation->progress * scale + offset, 1.F));
    co_await NextFrame();
  }
}

bool TransitionHandlerMain::HasLoaded() const { return operation && !operation->failed; }

void TransitionHandlerMain::Complete() {
  // A stopped transition's load that is held back would block all later ones.
  if (operation && !operation->allowActivation) operation->cancelled = true;
  TransitionHandler::Complete();
}
