#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/AgentObject.h"
#include "framework/core/OrderedViewsManager.h"

/// The service dialogue. Each show makes a new one, on which only the parts that are then set appear; the agent is the
/// one shown last. If the template is missing, the panel is an empty one that accepts every call.
///
///   WarningPanel::Show("Sure?", false, true)->OnAccept({this, &Menu::Leave}, true).OnCancel({}, true);
class WarningPanel : public AgentObject<WarningPanel>, public IOrderedView, public UiClickReceiver {
 public:
  static void Describe(Schema<WarningPanel>& schema);

  /// Only a panel beneath the fade can be an ordered view.
  static Handle<WarningPanel> Show(bool layer_above_fade, bool isOrderedView);
  static Handle<WarningPanel> Show(std::string message, bool layer_above_fade, bool isOrderedView);
  static Handle<WarningPanel> ShowUpdateApplication();
  /// Leaves a panel that is up as it is.
  static Handle<WarningPanel> ShowWarningTryLater(bool layer_above_fade, bool isOrderedView);
  static Handle<WarningPanel> ShowPleaseWait(bool layer_above_fade, bool externalLink);
  static Handle<WarningPanel> ShowNoConnection(bool layer_above_fade, bool isOrderedView);
  static void Hide();
  static bool IsShown() { return static_cast<bool>(agent()); }

  WarningPanel& SetMessage(std::string message) { return Write(warning_text, std::move(message)); }
  WarningPanel& SetTitle(std::string title) { return Write(tigle_text, std::move(title)); }
  /// An empty message hides the toggle.
  WarningPanel& SetToggle(std::string toggle_message, Callback<bool> on_toggle, bool def_value);
  std::optional<bool> TryGetToggleValue() const;
  /// A click on the picture accepts.
  WarningPanel& SetImage(SpriteRef sprite, bool isBlinking);
  WarningPanel& OnAccept(Callback<> on_accept, bool close_on_accept);
  WarningPanel& OnCancel(Callback<> on_cancel, bool cloase_on_cancel);
  WarningPanel& OnFadeClick(Callback<> on_fade_click, bool close_on_click);
  WarningPanel& SetEndlessProgress(bool with_rotation);
  /// From 0 to 1.
  WarningPanel& SetProgress(float percent);
  WarningPanel& HideProgressIndicator();

  void HideMessage();
  /// After that many seconds of real time.
  void HideMessage(float delay) { close_delay_ = delay; }

  void OnVisibilityChanged(bool visible) override;
  void OnPointerClick(const UiPointer& pointer) override;

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  WarningPanel& Write(Handle<Text> label, std::string text);
  WarningPanel& Offer(Handle<Button> button, Callback<> action, bool close);
  void Trigger(std::string_view name) const;
  void EndEndlessProgress();
  static Routine EndlessIndicatorAction(Handle<Image> fillImage);

  Handle<Animator> animator;
  Handle<Object> panel;
  Handle<Text> tigle_text, warning_text, toggle_text;
  Handle<Toggle> toggle;
  Handle<Image> image, process_indicator;
  Handle<Button> accept_button, cancel_button;

  Event<> click_on_fade_;
  std::optional<float> close_delay_;
  bool is_empty_prefab_ = false;
  bool endless_process_enabled_ = false;
  bool disposed_ = false;
};
