/*
 * Runs one fade of the screen at a time and tells the registered receivers when it begins to get
 * dark and when it is clear. `FadeScreen` hands the work to the agent, whose `FadeAction` first
 * ends the fade under way, then either starts `FadeJob` or sets the alpha at once. Both ways end
 * in `Arrive`, which alone hides a cleared screen and calls the pending callback.
 */
#include "framework/core/ServiceFade.h"

#include "engine/core/Time.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"
#include "framework/core/CoroutineHandler.h"

REGISTER_COMPONENT(ServiceFade);

namespace {

constexpr const char* prefab_path = "FadeScreen";

struct FadeReceivers {
  std::list<IFadeCallbackReceiver*> list;
};

}  // namespace

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Callback<> callback, Color background_color) {
  if (CheckUIAgent(prefab_path, true)) {
    return agent()->FadeAction(target_alpha, duration, std::move(callback), background_color);
  }
  if (target_alpha > 0.99F) CallEventBeganToGetDark();
  if (target_alpha < 0.1F) CallEventBecameFullyVisible();
  callback();
  return {};
}

void ServiceFade::SetAlpha(float target_alpha) {
  if (!CheckUIAgent(prefab_path, true)) return;
  agent()->FinishJob();
  agent()->fade_group->alpha = target_alpha;
}

void ServiceFade::SetLoadingUI(bool visible) {
  if (!agent()) return;
  for (const Handle<Object>& child : agent()->children) child->SetActive(visible);
}

std::list<IFadeCallbackReceiver*>& ServiceFade::receivers() { return Service<FadeReceivers>().list; }

void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver) {
  if (std::ranges::count(receivers(), receiver) == 0) receivers().push_back(receiver);
}

void ServiceFade::Notify(void (IFadeCallbackReceiver::*notice)()) {
  // Over a copy, since a receiver may remove itself or others.
  for (IFadeCallbackReceiver* receiver : std::list(receivers())) {
    // A receiver that an earlier one has removed during this round may no longer exist, so its
    // pointer is looked up again before it is used.
    if (std::ranges::count(receivers(), receiver) > 0) Utils::Try("ServiceFade", [&] { (receiver->*notice)(); });
  }
}

void ServiceFade::OnCreate() {
  AgentObject::OnCreate();
  // The base may have ended this object, and then nothing more is set up.
  if (destroyed()) return;
  children = object().Children();
  fade_group = object().Get<UiGroup>();
  background = object().Get<UiGraphic>();
  default_color = background->color;
  object().SetActive(false);
}

RoutineHandle ServiceFade::FadeAction(float target_alpha, float duration, Callback<> callback, Color background_color) {
  // This has to come before `onArrival` is set below, since it calls the old callback from that
  // same field.
  FinishJob();
  background->color = background_color == Color::Clear() ? default_color : background_color;
  if (target_alpha > 0.9F) {
    CallEventBeganToGetDark();
    object().SetActive(true);
  }

  onArrival = std::move(callback);
  const float alpha = std::clamp(target_alpha, 0.F, 1.F);
  // With no duration, or with the alpha already reached, the callback runs before this returns and
  // the handle is empty.
  if (duration > 0 && alpha != fade_group->alpha) return fadeJob = CoroutineHandler::Start(FadeJob(alpha, duration));
  fade_group->alpha = alpha;
  Arrive();
  return {};
}

Routine ServiceFade::FadeJob(float alpha, float duration) {
  const float multiplier = Utils::CalcMultiplier(fade_group->alpha, alpha, duration);
  while (fade_group->alpha != alpha) {
    fade_group->alpha = MoveTowards(fade_group->alpha, alpha, Time::UnscaledDelta() * multiplier);
    co_await NextFrame();
  }
  // Cleared before `Arrive`, whose callback may start the next fade: `FinishJob` would otherwise
  // find this routine still running and stop it from within.
  fadeJob = {};
  Arrive();
}

void ServiceFade::Arrive() {
  // Taken out of the field first, so that a callback which starts a fade can store its own there.
  const Callback<> callback = std::exchange(onArrival, {});
  if (fade_group->alpha < 0.01F) {
    object().SetActive(false);
    CallEventBecameFullyVisible();
  }
  callback();
}

void ServiceFade::FinishJob() {
  // The callback may start yet another fade.
  while (fadeJob.running()) {
    Log::Warning("ServieFade ► The current dimming operation is interrupted to start a new one.");
    fadeJob.Stop();
    Utils::Try("Service Fade Callback", std::exchange(onArrival, {}));
  }
}
