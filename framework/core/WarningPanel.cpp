/*
 * Builds a dialogue through chained setters that return the panel and pass over the parts its
 * template lacks. Show() gives up the current agent first, so older panels stay up until they are
 * closed themselves. A button, a click on the fade, a delay and Hide() all close through
 * HideMessage(), which acts once, plays the hiding animation and destroys the object later. The
 * endless ring runs as a routine, which must end before a fixed progress can be shown.
 */
#include "framework/core/WarningPanel.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/DoSmoothInstruction.h"
#include "framework/core/EndlessRotation.h"
#include "framework/core/ServiceTexts.h"
#include "framework/core/Utils.h"

REGISTER_COMPONENT(WarningPanel);

// How long the object outlives the "Hide" trigger, so that the animation can be seen.
constexpr float kHidingSeconds = 0.5F;

void WarningPanel::Describe(Schema<WarningPanel>& schema) {
  schema.Field("animator", &WarningPanel::animator)
      .Field("panel", &WarningPanel::panel)
      .Field("tigle_text", &WarningPanel::tigle_text)
      .Field("warning_text", &WarningPanel::warning_text)
      .Field("toggle", &WarningPanel::toggle)
      .Field("toggle_text", &WarningPanel::toggle_text)
      .Field("image", &WarningPanel::image)
      .Field("process_indicator", &WarningPanel::process_indicator)
      .Field("accept_button", &WarningPanel::accept_button)
      .Field("cancel_button", &WarningPanel::cancel_button);
}

Handle<WarningPanel> WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
  SetAgent({});
  // A failed check leaves no panel made from the template. The flag then keeps later calls from
  // switching off or destroying the object, which belongs to the service container.
  if (!CheckUIAgent("WarningPanel", !layer_above_fade)) CheckAgent().is_empty_prefab_ = true;
  const Handle<WarningPanel> shown = agent();
  shown->Trigger("Show");
  if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(shown.get());
  return shown;
}

Handle<WarningPanel> WarningPanel::Show(std::string message, bool layer_above_fade, bool isOrderedView) {
  return Show(layer_above_fade, isOrderedView)->SetMessage(std::move(message));
}

Handle<WarningPanel> WarningPanel::ShowUpdateApplication() {
  // On Android the click opens the market page and the panel stays up; elsewhere it only closes
  // the panel. That is why OnAccept() below is told not to close by itself.
  const auto accept = [] {
    if (!Device::IsAndroid()) return Hide();
    Device::Open(ConstSettings::GetApplicationMarketURL());
  };
  return Show(ServiceTexts::PleaseUpdate(), true, false)->SetTitle(ServiceTexts::UpdateTitle()).OnAccept(accept, false);
}

Handle<WarningPanel> WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
  return IsShown() ? agent() : Show(ServiceTexts::TryLater(), layer_above_fade, isOrderedView);
}

Handle<WarningPanel> WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
  return Show(ServiceTexts::PleaseWait(), layer_above_fade, externalLink)
      ->SetEndlessProgress(true)
      .OnFadeClick({}, true);
}

Handle<WarningPanel> WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
  return Show(layer_above_fade, isOrderedView)->SetImage(Resources::Sprite("Nointernet"), true);
}

void WarningPanel::Hide() {
  if (IsShown()) agent()->HideMessage();
}

WarningPanel& WarningPanel::Write(Handle<Text> label, std::string text) {
  if (!label) return *this;
  label->object().SetActive(true);
  label->text = std::move(text);
  return *this;
}

WarningPanel& WarningPanel::SetToggle(std::string toggle_message, Callback<bool> on_toggle, bool def_value) {
  if (!toggle) return *this;
  toggle->object().SetActive(!toggle_message.empty());
  if (toggle_message.empty()) return *this;
  // Clearing first and adding last keeps the old listeners and the new one from taking the default
  // for a choice of the player.
  toggle->changed.Clear();
  toggle->SetOn(def_value);
  toggle->changed.Add(std::move(on_toggle));
  return Write(toggle_text, std::move(toggle_message));
}

// An empty answer means that there is no toggle, which callers can tell from a toggle that is off.
std::optional<bool> WarningPanel::TryGetToggleValue() const {
  return toggle ? std::optional(toggle->on()) : std::nullopt;
}

WarningPanel& WarningPanel::SetImage(SpriteRef sprite, bool isBlinking) {
  if (!image) return *this;
  image->object().SetActive(true);
  image->sprite = std::move(sprite);
  if (isBlinking) {
    // The present alpha decides where the blinking goes: an opaque picture heads for 0.25, while
    // one at 0.4 heads for 1.
    const float alpha = image->color.a;
    const auto show = [this](float value) { image->color.a = value; };
    image->Run(DoSmoothInstruction(alpha, alpha == 1 ? 0.25F : 1, 1, show).SetUnscaleTime(true).SetLoop(-1, true));
  }
  return *this;
}

WarningPanel& WarningPanel::OnAccept(Callback<> on_accept, bool close_on_accept) {
  return Offer(accept_button, std::move(on_accept), close_on_accept);
}

WarningPanel& WarningPanel::OnCancel(Callback<> on_cancel, bool cloase_on_cancel) {
  return Offer(cancel_button, std::move(on_cancel), cloase_on_cancel);
}

WarningPanel& WarningPanel::OnFadeClick(Callback<> on_fade_click, bool close_on_click) {
  // The cast picks the overload without a delay. An earlier close is taken off first, so repeated
  // calls never close twice, and a last call with false leaves a click on the fade without a
  // close.
  const Callback<> close{this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)};
  click_on_fade_.Remove(close);
  click_on_fade_.Add(std::move(on_fade_click));
  if (close_on_click) click_on_fade_.Add(close);
  return *this;
}

// Calls add up: a second one on the same button keeps the first action, and a close once asked for
// is not undone by a later false.
WarningPanel& WarningPanel::Offer(Handle<Button> button, Callback<> action, bool close) {
  if (!button) return *this;
  button->object().SetActive(true);
  button->clicked.Add(std::move(action));
  if (close) button->clicked.Add({this, [this] { HideMessage(); }});
  return *this;
}

// A click on the picture is passed on to the accept button. Any other click counts as one on the
// fade if it lies outside `panel`, or if no `panel` is set.
void WarningPanel::OnPointerClick(const UiPointer& pointer) {
  if (image && pointer.pressed == image) {
    accept_button->Click();
  } else if (!panel || !pointer.pressed->IsBeneath(*panel)) {
    click_on_fade_.Raise();
  }
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
  // The flag keeps a second routine from driving the same ring, so a repeated call changes
  // nothing, not even the rotation.
  if (endless_process_enabled_ || !process_indicator) return *this;
  process_indicator->object().SetActive(true);
  if (with_rotation) process_indicator->object().Add<EndlessRotation>();
  Run(EndlessIndicatorAction(process_indicator));
  endless_process_enabled_ = true;
  return *this;
}

/// Fills and empties in turn. The mirroring at each end makes it seem to go on round.
Routine WarningPanel::EndlessIndicatorAction(Handle<Image> fillImage) {
  while (true) {
    // A triangle wave of two seconds: 0 at 0 s, 0.5 at 0.5 s, 1 at 1 s, 0.5 at 1.5 s and 0 again
    // at 2 s. Unscaled time keeps it moving while the game's time stands still.
    const auto fill = static_cast<float>(1 - std::abs(std::fmod(Time::UnscaledNow(), 2) - 1));
    fillImage->SetFill(fill);
    Object& ring = fillImage->object();
    if (fill < 0.01F || fill > 0.99F) ring.SetLocalScale(Vec3(-ring.localScale().x, 1, 1));
    co_await NextFrame();
  }
}

void WarningPanel::EndEndlessProgress() {
  // The flag is set only after `process_indicator` was found, so the next line can use it without
  // a test.
  if (!std::exchange(endless_process_enabled_, false)) return;
  if (const auto rotation = process_indicator->object().Get<EndlessRotation>()) rotation->Destroy();
  // Otherwise the routine would overwrite the fill set by SetProgress() in the next frame.
  StopRoutines();
}

WarningPanel& WarningPanel::SetProgress(float percent) {
  if (is_empty_prefab_) return *this;
  // An exception in here is logged, and the caller's chain goes on.
  Utils::Try("Warning Panel progress", [&] {
    EndEndlessProgress();
    process_indicator->object().SetActive(true);
    process_indicator->SetFill(percent);
  });
  return *this;
}

WarningPanel& WarningPanel::HideProgressIndicator() {
  EndEndlessProgress();
  if (process_indicator) process_indicator->object().SetActive(false);
  return *this;
}

void WarningPanel::HideMessage() {
  if (std::exchange(disposed_, true)) return;
  // An older panel that closes must not take the place of agent from a newer one.
  if (agent().get() == this) SetAgent({});
  // Removes the component alone, whereas a real panel takes its whole object with it.
  if (is_empty_prefab_) return Destroy();
  Trigger("Hide");
  DelayedCallHandler::Invoke({this, [this] { object().Destroy(); }}, kHidingSeconds, true, true);
}

void WarningPanel::OnUpdate() {
  if (!close_delay_) return;
  // The delay stays below zero while the panel fades out, so this call repeats each frame and
  // `disposed_` makes it return at once.
  if (*close_delay_ < 0) HideMessage();
  *close_delay_ -= Time::UnscaledDelta();
}

void WarningPanel::OnDestroy() {
  OrderedViewsManager::RemoveView(this);
  AgentObject::OnDestroy();
}

void WarningPanel::OnVisibilityChanged(bool visible) {
  // An empty panel's object is the service container, and one that is closing must not come back.
  if (is_empty_prefab_ || disposed_) return;
  // Read before the switch, so that a panel already visible neither replays "Show" nor starts a
  // second fill routine.
  const bool wasActive = object().activeSelf();
  object().SetActive(visible);
  if (!visible) return;
  // The panel that comes back is the one that Hide() and IsShown() then refer to.
  SetAgent(this);
  if (wasActive) return;
  Trigger("Show");
  if (endless_process_enabled_) Run(EndlessIndicatorAction(process_indicator));
}

void WarningPanel::Trigger(std::string_view name) const {
  if (animator) animator->SetTrigger(name);
}
