/*
 * Builds a window that asks for a code and calls an action when the right one is entered. `Create`
 * lays out the field and the buttons. The end of editing and "Enter" both lead to
 * `CheckValidPassword`, while "Cancel" gives the action's argument to
 * `HiddenInformation::ReturnTo`.
 */
#include "framework/core/AccessWindow.h"

#include "engine/ui/StackLayout.h"
#include "framework/core/HiddenInformation.h"
#include "framework/core/HiddenWindow.h"

Handle<AccessWindow> AccessWindow::Create(std::string password, Callback<const std::string&> OnSuccses,
                                          std::string succsesArg, bool destroyWindowOnSuccses) {
  const CanvasConstructor view("AccessWindow", HiddenWindow::CreateCanvas());
  view.baseTran->anchor = {Vec2(0.2F), Vec2(0.8F)};
  Object& base = *view.baseObject;
  StackLayout& column = *base.Add<StackLayout>();
  column.vertical = true;
  column.spacing = 10;

  AccessWindow& window = *base.Add<AccessWindow>();
  window.targetValue_ = std::move(password);
  window.OnSuccses_ = std::move(OnSuccses);
  window.succsesArg_ = std::move(succsesArg);
  window.destroyWindowOnSuccses_ = destroyWindowOnSuccses;

  DigitField& passwordInput = CanvasConstructor::AddInputField(base);
  passwordInput.editEnded.Add({&window, &AccessWindow::CheckValidPassword});
  // The lambda outlives this function, but its captures refer to components on the canvas and not
  // to locals.
  CanvasConstructor::AddButton(base, "Enter", {&window, [&] { window.CheckValidPassword(passwordInput.digits); }});
  CanvasConstructor::AddButton(base, "Cancel", {&window, &AccessWindow::LoadFirstScene});
  UiEvents::Select(passwordInput.object());
  return window;
}

void AccessWindow::CheckValidPassword(const std::string& content) {
  // A wrong code changes nothing, so the player can try again. An empty action means that none was
  // given or that it has already run.
  if (!OnSuccses_ || content != targetValue_) return;
  if (destroyWindowOnSuccses_) DestroyWindow();
  // Pressing "Enter" also ends the editing, and must not succeed twice.
  std::exchange(OnSuccses_, {})(succsesArg_);
}

void AccessWindow::LoadFirstScene() { HiddenInformation::ReturnTo(succsesArg_); }
