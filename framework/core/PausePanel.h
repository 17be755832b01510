#pragma once

#include "framework/core/DialoguePanel.h"

/// Shows while the game is paused. The back key pauses and resumes, and leaving the scene ends the pause.
class PausePanel : public DialoguePanel {
 public:
  static void Describe(Schema<PausePanel>& schema);

  void ShowPannel(bool param, bool use_tween) override;
  void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }

  bool show_on_esc = true;
  /// When false, the game stays paused after a trip to the background.
  bool ignore_application_pause = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnBlockerClick() override;
  void OnPause(bool pause);
  void OnKeyPressed(const std::string& key);
};
