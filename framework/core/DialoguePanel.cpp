/*
 * Opens and closes a panel by scaling it between 0 and 1, with or without an animation. Calls from
 * buttons, the blocker and the ordered views meet in `ShowPannel`, which records the wanted state
 * and then starts the change. Opening activates the objects before they grow; closing deactivates
 * them only after they have shrunk.
 */
#include "framework/core/DialoguePanel.h"

#include "engine/core/Time.h"
#include "framework/core/DoSmoothInstruction.h"

REGISTER_COMPONENT(DialoguePanel);
REGISTER_COMPONENT(SettingsPanel);

void DialoguePanel::Describe(Schema<DialoguePanel>& schema) {
  schema.Field("pannel", &DialoguePanel::pannel)
      .Field("blocker", &DialoguePanel::blocker)
      .Field("anim_duration", &DialoguePanel::anim_duration)
      .Field("contains_external_links", &DialoguePanel::contains_external_links)
      .Field("disable_on_overlap_view", &DialoguePanel::disable_on_overlap_view)
      .Field("order_of_view", &DialoguePanel::order_of_view)
      .Operation("TogglePannel", &DialoguePanel::TogglePannel)
      .Operation("OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel);
}

void DialoguePanel::OnCreate() { blocker_handler_ = blocker->GetOrAdd<PointerClickHandler>(); }

void DialoguePanel::OnEnable() { blocker_handler_->OnClick({this, &DialoguePanel::HandleBlockerClick}); }

void DialoguePanel::OnDisable() {
  // The blocker's handler may be gone before the panel, hence the test.
  if (blocker_handler_) blocker_handler_->click.Remove({this, &DialoguePanel::HandleBlockerClick});
  // A panel that is disabled while open never reaches `DeactivateView`, so it leaves the ordered
  // views here.
  DestroyLink();
}

void DialoguePanel::HandleBlockerClick(const UiPointer&) {
  if (timeAllowBlocker_ < Time::UnscaledNow()) OnBlockerClick();
}

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
  pannelVisible_ = param;
  // Clicks on the blocker count only after the animation and one more frame. Opened at 10 with 0.2
  // seconds of animation and a frame of 0.016, the panel ignores them until 10.216.
  timeAllowBlocker_ = Time::UnscaledNow() + anim_duration + Time::UnscaledDelta();
  if (destroyed()) return;
  // Stops a closing animation that is still running; otherwise its end would deactivate a panel
  // that has just been reopened.
  showRoutine_.Stop();
  if (!use_tween) {
    NoTweenAction(param);
  } else if (param) {
    ActivateView();
    // A view that is on top already has closed it again.
    if (pannelVisible_) TweenAnimation(true, {});
  } else {
    TweenAnimation(false, {this, &DialoguePanel::DeactivateView});
  }
}

void DialoguePanel::TweenAnimation(bool show, Callback<> complete) {
  const auto scale = [this](Vec3 value) { pannel->object().SetLocalScale(value); };
  // Starts from the present scale, so a panel reversed halfway turns round without a jump.
  showRoutine_ = Run(DoSmoothInstruction(pannel->object().localScale(), Vec3(show ? 1 : 0), anim_duration, scale)
                         .SetUnscaleTime(true)
                         .OnComplete(std::move(complete)));
}

void DialoguePanel::NoTweenAction(bool show) {
  pannel->object().SetLocalScale(show ? 1.F : 0.F);
  show ? ActivateView() : DeactivateView();
}

void DialoguePanel::ActivateView() {
  CreateLink();
  ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
  DestroyLink();
  ActivatePanelObjects(false);
}

void DialoguePanel::ActivatePanelObjects(bool param) {
  pannel->object().SetActive(param);
  blocker->SetActive(param);
  OnVisibleChanged.Raise(param);
}

void DialoguePanel::CreateLink() {
  if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

// Hiding leaves `pannelVisible_` as it is, so the panel can come back when the view on top goes.
// Closing clears it, and a later call with true then does nothing.
void DialoguePanel::OnVisibilityChanged(bool visible) {
  if (!disable_on_overlap_view) {
    ActivatePanelObjects(visible);
  } else if (!visible) {
    ShowPannel(false, true);
  }
}
