/*
 * Drives one transition from request to end through the states Awake, WaitOfPrepare, Prepare,
 * Loading and Done. Accept queues Prepare, which calls the subclass's PrepareTransition; that
 * leads, at once or after offers and ads, to ContinueLoad, which runs the subclass's LoadAction.
 * Complete ends it and tells SceneLoaderBase. Callbacks that arrive late check the state, so a
 * step that was overtaken does nothing.
 */
#include "framework/scenes/TransitionHandler.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "framework/ads/AdsInterop.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/ServiceFade.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace {

/// A scene that talks on and on is left all the same.
constexpr float kMostSecondsForLines = 15;

// Only a negative duration means the project's: -1 is replaced, while 0 stays.
float OrDefault(float duration) { return duration < 0 ? SceneLoaderBase::transition_duration() : duration; }

bool Refuse(const std::string& reason) {
  SceneLoaderBase::LogMessage(reason, true);
  return false;
}

}  // namespace

TransitionHandler::TransitionHandler(std::string target_scene, float duration) : target_scene(std::move(target_scene)) {
  FadeInDuration(duration).FadeOutDuration(duration);
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
  visible_loading_ui = visible;
  return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
  fade_color = color;
  return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle) {
  handle_loadables = handle;
  return *this;
}

TransitionHandler& TransitionHandler::FadeInDuration(float seconds) {
  fade_in_duration = OrDefault(seconds);
  return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float seconds) {
  fade_out_duration = OrDefault(seconds);
  return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
  SceneLoaderBase::LogMessage("Set Wait of allowance to complete transition");
  allow_screen_obscured_event = allow;
  return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
  SceneLoaderBase::LogMessage(fmt::format("Allow scene activation state changed to {}", allow ? "True" : "False"));
  allow_done_transition = allow;
  return *this;
}

bool TransitionHandler::Accept() {
  if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
    return Refuse("Switch to Null scene is impossible!");
  }
  // A handler serves once. It leaves Awake here and never returns to it.
  if (loadState != LoadState::Awake)
    return Refuse("The current transition is considered completed and cannot be reused.");
  loadState = LoadState::WaitOfPrepare;
  // The callback owns the handler, which therefore lives until Prepare even if the caller drops
  // it.
  NextFrameCall::Add([self = shared_from_this()] { self->Prepare(); });
  return true;
}

void TransitionHandler::Prepare() {
  // A handler stopped before this call is already Done and ends up here.
  if (loadState != LoadState::WaitOfPrepare) {
    return SceneLoaderBase::LogMessage("The call init the scene transition, was ignored since init already started.");
  }
  // The scene's last line is heard to its end before the screen darkens.
  if (AudioControllerBase::SpeechAhead() > 0 && waitedForLines < kMostSecondsForLines) {
    // Unscaled time keeps the limit in real seconds even if the game's time is slowed or paused.
    // The state stays WaitOfPrepare, so the repeated call passes the check above.
    waitedForLines += Time::UnscaledDelta();
    return NextFrameCall::Add([self = shared_from_this()] { self->Prepare(); });
  }
  loadState = LoadState::Prepare;
  World::Foresee(target_scene);
  PrepareTransition();
}

// Calls `then` once the screen is dark, unless the transition was stopped during the fade. The
// captured `self` keeps the handler alive for callers whose `then` holds a plain `this`.
void TransitionHandler::Darken(Callback<> then) {
  const auto unlessStopped = [self = shared_from_this(), then = std::move(then)] {
    if (self->loadState != LoadState::Done) then();
  };
  ServiceFade::FadeScreen(1, fade_in_duration, unlessStopped, fade_color);
}

void TransitionHandler::ClearScreen() const {
  ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, fade_out_duration, {}, fade_color);
}

void TransitionHandler::ScreenObscured() const {
  if (!allow_screen_obscured_event) return;
  SceneLoaderBase::LogMessage("Call Screen Obscured event");
  SceneLoaderBase::OnScreenObscured().Invoke();
}

void TransitionHandler::ShowLoadingUI() const {
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
}

void TransitionHandler::ChangeLoadProgress(float percent) { SceneLoaderBase::OnLoadProgressChange().Invoke(percent); }

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
  const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
  // After `ShownNoAds` the load goes on at once too, since the offer has already changed
  // `target_scene` and its scene is loaded like any other.
  reply == OfferReply::ShowWithAds ? ContinueLoadAfterAd() : ContinueLoad();
  return reply;
}

void TransitionHandler::ContinueLoadAfterAd() {
  if (loadState == LoadState::Done) return;
  // The listener holds a plain `this`, so it must be removed before the handler dies. That happens
  // when the ad closes or, at the latest, in Complete.
  AdsInterop::OnFullscreenAdVisibilityChanged().Add({this, &TransitionHandler::ContinueLoadAfterAdsOfferDone});
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
  if (adsVisible) return;
  AdsInterop::OnFullscreenAdVisibilityChanged().Remove({this, &TransitionHandler::ContinueLoadAfterAdsOfferDone});
  SceneLoaderBase::LogMessage("Continue transition after all offers done");
  ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
  // Lets the load start once. A second call, or one after a stop, finds another state and is only
  // logged.
  if (loadState != LoadState::Prepare) {
    return SceneLoaderBase::LogMessage(
        "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load already "
        "started.");
  }
  SceneLoaderBase::LogMessage("Start coroutine of Load scene resources");
  loadState = LoadState::Loading;
  Run(LoadAction());
}

void TransitionHandler::Run(Routine routine) {
  if (loadState == LoadState::Done) return;
  const auto self = shared_from_this();
  loadAction = CoroutineHandler::Start(KeepAlive(self, std::move(routine)));
  if (loadState == LoadState::Done) loadAction.Stop();  // Stopped during its first step.
}

// The unused parameter lives in the coroutine's frame and owns the handler, so the routine can
// still use its members after CompleteTransition has emptied the loader's slot.
Routine TransitionHandler::KeepAlive(std::shared_ptr<TransitionHandler> /*self*/, Routine routine) { co_await routine; }

void TransitionHandler::Complete() {
  // The state changes before anything else, so a second call returns at once and listeners of the
  // completed event already see a finished handler.
  if (std::exchange(loadState, LoadState::Done) == LoadState::Done) return;
  AdsInterop::OnFullscreenAdVisibilityChanged().Remove({this, &TransitionHandler::ContinueLoadAfterAdsOfferDone});
  ClearScreen();
  SceneLoaderBase::CompleteTransition();
}

void TransitionHandler::Stop() {
  // Acts on the transition stored in the loader. The local pointer keeps it alive while Complete
  // empties that slot.
  const SceneLoaderBase::Handler running = SceneLoaderBase::GetTransitionHandler();
  if (!running) return;
  SceneLoaderBase::LogMessage("Stop transition action");
  // The routine is stopped before completion so that it takes no further step. With a fade of 0
  // the screen then clears without delay, and the completed event is raised as after a normal end.
  running->loadAction.Stop();
  running->fade_out_duration = 0;
  running->Complete();
}
