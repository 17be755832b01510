#pragma once

#include "engine/core/Event.h"
#include "engine/graphics/Drawable.h"
#include "engine/scene/Component.h"

/// The button that lets Tumka shout "boo". After each shout it is pale, and brightens as it fills again; until it is
/// full, presses do nothing.
class ButtonBoo : public Component {
 public:
  static void Describe(Schema<ButtonBoo>& schema);
  /// Heard by the game of the scene while it lasts.
  static Event<>& onClickBoo();

  /// Bound to a press on the button.
  void ClickButton();
  void Click();
  /// Off to the right when the game no longer needs it.
  void MoveBack();

 private:
  void OnStart() override;

  float delayBetweenClicks = 2;
  float timeClick = 0;
  Handle<Graphic> image;
};
