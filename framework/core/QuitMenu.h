#pragma once

#include "framework/core/WarningPanel.h"

/// Answers the back key: it closes a panel that is open, and otherwise asks whether to quit.
class QuitMenu : public Component {
 public:
  static void Describe(Schema<QuitMenu>& schema);

  /// Takes the question away instead if it is up.
  void ShowQuitDialogue();
  void HideDialogue();

  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";
  /// Puts the question to those who cannot read.
  SpriteRef picture;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnKeyPressed(const std::string& key);

  Handle<WarningPanel> panel_;
};
