/*
 * Grows and shrinks a panel and ties the game's pause to it. `ShowPannel` starts the tween and
 * `OnAnimationEnded` finishes the change: the pause begins once the panel is fully open, and on
 * closing it is lifted first and the panel switched off last. Key and blocker events are listened
 * to from enabling to disabling.
 */
#include "game/toolkit/scenekit/PauseButton.h"

#include "engine/tween/Motions.h"
#include "framework/core/CanvasBlocker.h"
#include "framework/core/KeyListener.h"
#include "framework/core/PauseManager.h"

REGISTER_COMPONENT(PauseButton);

namespace {

constexpr float kOpenScale = 1.5F;

}  // namespace

void PauseButton::Describe(Schema<PauseButton>& schema) {
  schema.Extends<ButtonClickHandler>()
      .Field("panel", &PauseButton::panel)
      .Field("blocker", &PauseButton::blocker)
      .Field("animDuration", &PauseButton::animDuration)
      .Operation("OpenPanel", &PauseButton::OpenPanel)
      .Operation("OnButtonClick", &PauseButton::OnButtonClick)
      .Operation("PauseToggle", &PauseButton::PauseToggle);
}

void PauseButton::OnEnable() {
  panel_shown = false;
  // An opening tween starts from the present scale, so this lets the panel grow from nothing.
  panel->SetLocalScale(0);
  Activate(false);
  CanvasBlocker::OnClick().Add({this, &PauseButton::OnButtonClick});
  KeyListener::AddKey(KeyListener::kBackKey, {this, &PauseButton::OnKey});
}

void PauseButton::OnDisable() {
  CanvasBlocker::OnClick().Remove({this, &PauseButton::OnButtonClick});
  KeyListener::OnKeyPressed().Remove({this, &PauseButton::OnKey});
  // A tween left running could still reach `OnAnimationEnded` and pause the game after the button
  // is gone.
  animation_.Kill();
  if (isPaused) SetPaused(false);  // Nobody else would, and the next scene would stand still.
}

void PauseButton::OnKey(const std::string& key) {
  if (key == KeyListener::kBackKey) OpenPanel();
}

void PauseButton::ShowPannel(bool show) {
  // A request during a tween is dropped. `panel_shown` must not change midway, since
  // `OnAnimationEnded` reads it to tell opening from closing.
  if (animation_.active()) return;
  panel_shown = show;
  // The panel must be active before it grows, or the opening would not be seen.
  show ? Activate(true) : SetPaused(false);
  animation_ = Scale(panel, show ? kOpenScale : 0, animDuration)
                   .Eased(Ease::InCubic)
                   .Unscaled()
                   .OnComplete({this, &PauseButton::OnAnimationEnded});
}

void PauseButton::OnAnimationEnded() { panel_shown ? SetPaused(true) : Activate(false); }

void PauseButton::Activate(bool active) {
  panel->SetActive(active);
  blocker->SetActive(active);
}

void PauseButton::SetPaused(bool paused) {
  // Remembered so that `OnDisable` lifts only a pause that this button has set.
  isPaused = paused;
  PauseManager::SetPause(paused);
}
