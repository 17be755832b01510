/*
 * Turns each request for a scene change into a handler and keeps the one that runs in a shared
 * state, next to the list of loadables. ApplyTransition stores a handler only if none is stored
 * and the handler accepts; from then on the handler drives itself through later frames. Its end
 * comes back through CompleteTransition, which frees the slot for the next request. Loadables
 * gather in the list at any time and are worked off by the load step of a transition.
 */
#include "framework/scenes/SceneLoaderBase.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/ServiceFade.h"
#include "framework/core/VyxSettings.h"
#include "framework/scenes/LoadResources.h"
#include "framework/scenes/SimulationTransitionHandler.h"
#include "framework/scenes/SimulationTransitionOffersHandler.h"
#include "framework/scenes/TransitionViaEmpty.h"

ON_STARTUP(AfterFirstScene, SceneLoaderBase::StaticAwake);

namespace {

// A non-null `transition_handler` is the sole mark of a running transition: IsLoadingLevel tests
// nothing else.
struct LoaderState {
  SceneLoaderBase::Handler transition_handler;
  std::vector<std::shared_ptr<ILoadable>> loaddable_list;
  SafeEvent<> screenObscured, transitionCompleted;
  PlainEvent<float> loadProgressChange{std::string(SceneLoaderBase::logTag) + "OnLoadProgressChange Error:"};
};

LoaderState& State() { return Service<LoaderState>(); }

void LogTransition(std::string_view what, const TransitionHandler& handler) {
  SceneLoaderBase::LogMessage(fmt::format("{} {}: {}", what, TypeName(typeid(handler)), handler.target_scene));
}

// The scene named in the launch options wins over the one in the project's settings.
const std::string& FirstScene() {
  const std::string& chosen = Engine::Current().options().firstScene;
  return chosen.empty() ? SceneLoaderBase::first_scene() : chosen;
}

void LeaveZeroScene() { SceneLoaderBase::SwitchToScene(FirstScene()); }

}  // namespace

// Acts only if the game started in `zero_scene`. Started in another scene, the game stays there
// and the screen is not darkened.
void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done();
  if (GetCurrentSceneName() != zero_scene) return;
  if (const Handle<Camera> camera = Camera::Main()) camera->background = Color::Black();
  // Nothing shows yet, so the first scene need not wait for the screen to darken, and its files are read while the
  // driver makes ready for the first frame.
  ServiceFade::SetAlpha(1);
  World::Foresee(FirstScene());
  CoroutineHandler::Start(EndOfFrame(), &LeaveZeroScene, false);
}

SceneLoaderBase::Handler SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration) {
  return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration));
}

SceneLoaderBase::Handler SceneLoaderBase::SwitchToScene(const std::string& target_scene,
                                                        TransitionMethod transition_type, float fade_duration) {
  // `Default` is resolved first, so a project setting of `None` counts as well: `Default` with a
  // duration of 2 then gives 0. Zero is not negative, so the handler keeps it and does not take
  // the project's duration instead.
  if (transition_type == TransitionMethod::Default) transition_type = VyxSettings::settings().transition_method;
  return SwitchToScene(target_scene, transition_type == TransitionMethod::None ? 0 : fade_duration);
}

SceneLoaderBase::Handler SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
  return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene));
}

SceneLoaderBase::Handler SceneLoaderBase::SimulateTransition(Callback<> on_screen_obscured, Callback<> show_ads,
                                                             float override_duration) {
  return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
                                                                       std::move(show_ads), override_duration));
}

SceneLoaderBase::Handler SceneLoaderBase::SimulateTransition(const std::string& name, Callback<> on_screen_obscured,
                                                             float override_duration) {
  return ApplyTransition(
      std::make_shared<SimulationTransitionOffersHandler>(name, std::move(on_screen_obscured), override_duration));
}

// The handler must not be null. The result is the transition that runs now, which after a refusal
// may be an earlier one with another target, or null if none runs and the handler did not accept.
SceneLoaderBase::Handler SceneLoaderBase::ApplyTransition(Handler handler) {
  if (IsLoadingLevel()) {
    LogMessage("There is still a transition to the scene, so the next transition is impossible!", true);
  } else if (handler->Accept()) {
    // Logged before the move below, which leaves `handler` empty.
    LogTransition("Apply", *handler);
    State().transition_handler = std::move(handler);
  }
  return GetTransitionHandler();
}

// Needs a stored handler, since it is dereferenced unchecked. The slot is emptied before the event
// is raised, so a listener can already start the next transition.
void SceneLoaderBase::CompleteTransition() {
  LogTransition("Complete", *std::exchange(State().transition_handler, nullptr));
  OnTransitionCompleted().Invoke();
}

SceneLoaderBase::Handler SceneLoaderBase::GetTransitionHandler() { return State().transition_handler; }
std::string SceneLoaderBase::GetCurrentSceneName() { return World::ActiveScene().name(); }
const std::string& SceneLoaderBase::first_scene() { return VyxSettings::settings().first_scene_name; }
float SceneLoaderBase::transition_duration() { return VyxSettings::settings().transition_duration; }

std::string SceneLoaderBase::GetTargetSceneName() {
  return IsLoadingLevel() ? GetTransitionHandler()->target_scene : GetCurrentSceneName();
}

// Offers redirect a running transition this way: the handler reads `target_scene` again when it
// loads. Without a transition nothing changes but the log.
void SceneLoaderBase::SetTargetScene(const std::string& scene) {
  if (!IsLoadingLevel())
    return LogMessage("You can set the target scene only when switching the scene transition.", true);
  GetTransitionHandler()->target_scene = scene;
}

bool SceneLoaderBase::IsSceneActive(const std::string& scene_name) {
  return EqualIgnoringCase(GetCurrentSceneName(), scene_name) ||
         (GetCurrentSceneName() == zero_scene && EqualIgnoringCase(scene_name, none_scene));
}

SafeEvent<>& SceneLoaderBase::OnScreenObscured() { return State().screenObscured; }
PlainEvent<float>& SceneLoaderBase::OnLoadProgressChange() { return State().loadProgressChange; }
SafeEvent<>& SceneLoaderBase::OnTransitionCompleted() { return State().transitionCompleted; }

std::vector<std::shared_ptr<ILoadable>>& SceneLoaderBase::loadables() { return State().loaddable_list; }

// Null and finished loadables are dropped here, so they never make a transition wait.
void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
  if (loadable && !loadable->isDone()) loadables().push_back(std::move(loadable));
}

// Goes by the identifier, so other entries that share it are removed too. A finished loadable is
// left in the list.
void SceneLoaderBase::RemoveLoadable(const ILoadable* loadable) {
  if (loadable != nullptr && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
  if (identifier.empty()) return;
  // The loop runs over a copy, so the list may shrink meanwhile, and `loadable` stays valid while
  // its entry is erased from the real list.
  for (const std::shared_ptr<ILoadable>& loadable : std::vector(loadables())) {
    if (loadable->identifier() != identifier) continue;
    Utils::Try(std::string(logTag) + "Loadable", [&] { loadable->Dispose(); });
    std::erase(loadables(), loadable);
  }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
  // The list is emptied only when all are done. With two of three finished, all three stay and the
  // answer is true.
  if (std::ranges::all_of(loadables(), &ILoadable::isDone)) loadables().clear();
  return !loadables().empty();
}

// Gives an empty routine when nothing waits. Asking IsResourcesAreWaiting first tells a caller
// whether there is anything to show the loading UI for.
Routine SceneLoaderBase::LoadResourcesAction() {
  if (IsResourcesAreWaiting()) return LoadResources::All();
  LogMessage("Not found waiting respurces for target scene");
  return {};
}

void SceneLoaderBase::LogMessage(const std::string& msg, bool error) {
  if (!error && !VyxSettings::settings().scene_loader_debug) return;
  Log::Write(error ? LogLevel::Error : LogLevel::Info, logTag + msg);
}
