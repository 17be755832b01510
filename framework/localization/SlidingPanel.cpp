/*
 * Slides a panel between its parent's origin and a place one panel size away, and turns an
 * optional arrow along with it. Init collects the language toggles and sets the resting state;
 * ShowMenu then flips sliderShown_ and starts the motions. On opening, the list is also scrolled
 * to the current language's toggle.
 */
#include "framework/localization/SlidingPanel.h"

#include "framework/core/DoSmoothInstruction.h"
#include "framework/core/NextFrameCall.h"
#include "framework/localization/Languages.h"

REGISTER_COMPONENT(SlidingPanel);

void SlidingPanel::Describe(Schema<SlidingPanel>& schema) {
  schema.Field("default_hidden", &SlidingPanel::default_hidden)
      .Field("Rotator", &SlidingPanel::Rotator)
      .Field("scroller", &SlidingPanel::scroller)
      .Field("slide_direction", &SlidingPanel::slide_direction)
      .Field("sliderDeuration", &SlidingPanel::sliderDeuration)
      .Operation("ShowMenu", &SlidingPanel::ShowMenu);
}

void SlidingPanel::OnCreate() {
  if (!scroller) scroller = object().GetBeneath<ScrollView>(Inactive::Include);
}

void SlidingPanel::Init() {
  if (scroller) {
    children_ = scroller->content->object().AllBeneath<LangToggle>();
  } else {
    Log::Info("Scroller is null, not language panel");
  }
  if (Rotator) Rotator->SetLocalAngles({});
  isMoving_ = false;
  sliderShown_ = !default_hidden;
  // A panel that starts open keeps the position it was given in the scene.
  if (default_hidden) object().SetLocalPosition(Vec2());
}

void SlidingPanel::ShowMenu() {
  // Ends a motion that is still running, so that two do not pull at the panel. The new ones start
  // from the present angle and place, so a change of mind halfway causes no jump.
  StopRoutines();
  sliderShown_ = !sliderShown_;
  if (sliderShown_) ScrollToCurrentLanguage();
  isMoving_ = true;
  // In real time, so that it also opens on the pause panel.
  const auto start = [this](DoSmoothInstruction motion) {
    Run(motion.SetUnscaleTime(true).OnComplete({this, &SlidingPanel::OnStopMove}));
  };
  if (Rotator) {
    const auto turn = [this](float angle) { Rotator->SetLocalAngles({0, 0, angle}); };
    start({Rotator->localAngles().z, sliderShown_ ? 180.F : 0, sliderDeuration, turn});
  }
  const Vec3 target(GetSlidingTarget(sliderShown_, *object().Get<UiRect>()), 0);
  start({object().localPosition(), target, sliderDeuration, [this](Vec3 place) { object().SetLocalPosition(place); }});
}

// Toggles are collected only when there is a scroller, so finding one here means that
// ScrollToActive may use it.
void SlidingPanel::ScrollToCurrentLanguage() {
  const auto current = std::ranges::find_if(
      children_, [](const Handle<LangToggle>& child) { return child && child->lang == Languages::GetLanguage(); });
  if (current == children_.end()) return;
  const float pos = GetScrollPos(static_cast<int>(current - children_.begin()));
  NextFrameCall::Add({this, [this, pos] { ScrollToActive(pos); }});
}

// The third of five toggles has index 2 and gives 2 / 4 = 0.5. Fewer than two give 1, which avoids
// dividing by zero.
float SlidingPanel::GetScrollPos(int active_item) const {
  return children_.size() < 2 ? 1 : static_cast<float>(active_item) / static_cast<float>(children_.size() - 1);
}

// The vertical position counts from the bottom, so it is turned round: the first toggle, at 0,
// sets it to 1.
void SlidingPanel::ScrollToActive(float pos) const {
  if (scroller->vertical) scroller->SetVerticalPosition(1 - pos);
  if (scroller->horizontal) scroller->SetHorizontalPosition(pos);
}
