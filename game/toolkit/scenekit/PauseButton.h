#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/ButtonClickHandler.h"

/// The game's pause button and its panel, which scenes lay down with `use: ui/pause`. The game is paused from the
/// moment that the panel has opened until it begins to close, or its scene ends.
class PauseButton : public ButtonClickHandler {
 public:
  static void Describe(Schema<PauseButton>& schema);

  /// Opens the panel, or closes it if it is open. The back key does the same.
  void OpenPanel() { ShowPannel(!panel_shown); }
  /// Closes the panel, as a tap beside it does.
  void OnButtonClick() override { ShowPannel(false); }
  /// Flips the pause and leaves the panel as it is.
  void PauseToggle() { SetPaused(!isPaused); }

  bool PanelShown() const { return panel_shown; }
  bool Pause() const { return isPaused; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnKey(const std::string& key);
  /// Ignored while the panel grows or shrinks.
  void ShowPannel(bool show);
  void OnAnimationEnded();
  void Activate(bool active);
  void SetPaused(bool paused);

  Handle<Object> panel, blocker;
  float animDuration = 0.2F;
  bool isPaused = false;
  bool panel_shown = false;
  Tween animation_;
};
