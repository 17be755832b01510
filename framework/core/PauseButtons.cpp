/*
 * Two buttons that drive PauseManager: one sets the state held in its field, the other flips
 * whatever state is in force when it is clicked.
 */
#include "framework/core/ButtonClickHandler.h"
#include "framework/core/PauseManager.h"

namespace Vyx {

/// Pauses the game, or resumes it.
class PauseButton : public ButtonClickHandler {
 public:
  static void Describe(Schema<PauseButton>& schema) {
    schema.Extends<ButtonClickHandler>().Field("pause", &PauseButton::pause);
  }

  // Clicking again is harmless, since SetPause returns early when the state is unchanged.
  void OnButtonClick() override { PauseManager::SetPause(pause); }

  bool pause = false;
};

REGISTER_COMPONENT_AS(PauseButton, "Vyx.PauseButton");

}  // namespace Vyx

class PauseToggleButton : public ButtonClickHandler {
 public:
  void OnButtonClick() override { PauseManager::TogglePause(); }
};

REGISTER_COMPONENT(PauseToggleButton);
