#include "game/minigames/action/boo/ButtonBoo.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/tween/Motions.h"

namespace {

struct Events {
  Event<> clickBoo;
};

constexpr float kEmpty = 0.35F;

}  // namespace

void ButtonBoo::Describe(Schema<ButtonBoo>& schema) {
  schema.Field("delayBetweenClicks", &ButtonBoo::delayBetweenClicks)
      .Field("image", &ButtonBoo::image)
      .Operation("ClickButton", &ButtonBoo::ClickButton)
      .Operation("MoveBack", &ButtonBoo::MoveBack);
}

Event<>& ButtonBoo::onClickBoo() { return Service<Events>().clickBoo; }

void ButtonBoo::OnStart() { timeClick = Time::Now(); }

void ButtonBoo::ClickButton() {
  if (timeClick > Time::Now()) return;
  timeClick = Time::Now() + delayBetweenClicks;
  Click();
}

// Without a game to hear it the button stays as it is, though the wait still begins.
void ButtonBoo::Click() {
  if (onClickBoo().empty()) return;
  image->color.a = kEmpty;
  Fade(image, 1, delayBetweenClicks).Eased(Ease::Linear);
  onClickBoo().Raise();
}

// Far enough to leave the widest screen.
void ButtonBoo::MoveBack() { Move(object(), object().position() + Vec3(8, 0, 0), 1); }

REGISTER_COMPONENT(ButtonBoo);
