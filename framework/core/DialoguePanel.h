#pragma once

#include "engine/ui/UiRect.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/PointerClickHandler.h"

/// A panel that grows in and shrinks out, also during a pause, over a blocker that closes it. It starts hidden.
class DialoguePanel : public Component, public IOrderedView {
 public:
  static void Describe(Schema<DialoguePanel>& schema);

  bool isVisible() const { return pannelVisible_; }
  virtual void ShowPannel(bool param, bool use_tween);
  void TogglePannel() { ShowPannel(!pannelVisible_, true); }
  void OpenSettingsPannel() { TogglePannel(); }

  void CreateLink();
  void DestroyLink();
  void OnVisibilityChanged(bool visible) override;

  Handle<UiRect> pannel;
  Handle<Object> blocker;
  float anim_duration = 0.2F;
  /// Whether it is one of the ordered views while it shows.
  bool contains_external_links = false;
  /// Whether a view on top closes it, or only hides it for the time.
  bool disable_on_overlap_view = true;
  int order_of_view = 0;
  Event<bool> OnVisibleChanged;

 protected:
  void OnCreate() override;
  void OnStart() override { ShowPannel(false, false); }
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnBlockerClick() { ShowPannel(false, true); }
  virtual void TweenAnimation(bool show, Callback<> complete);
  virtual void NoTweenAction(bool show);
  virtual void ActivatePanelObjects(bool param);

 private:
  void HandleBlockerClick(const UiPointer& eventData);
  void ActivateView();
  void DeactivateView();

  Handle<PointerClickHandler> blocker_handler_;
  RoutineHandle showRoutine_;
  double timeAllowBlocker_ = 0;
  bool pannelVisible_ = false;
};

/// The older name of a plain dialogue panel.
class SettingsPanel : public DialoguePanel {
 public:
  Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};
