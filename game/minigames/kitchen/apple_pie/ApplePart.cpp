/*
 * Peels by looking up the collider under a held finger and acting on its tag. A patch gives way to
 * its curl, and a curl drops, is hidden and reports to the PeelApples above it. Activeted() must
 * come first, as it starts the listening.
 */
#include "game/minigames/kitchen/apple_pie/ApplePart.h"

#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/minigames/kitchen/apple_pie/PeelApples.h"
#include "game/story/steps/Steps.h"

namespace {

void SetPresent(const Object& peel, bool present) {
  // The object itself stays active, which matters for a patch, whose curl is its child.
  peel.Get<SpriteRenderer>()->SetEnabled(present);
  peel.Get<Collider>()->SetEnabled(present);
}

}  // namespace

REGISTER_COMPONENT(ApplePart);

void ApplePart::Activeted() {
  Gestures::Listen(GestureKind::Hold, this, &ApplePart::TouchDown);
  time = Time::Now();
}

void ApplePart::TouchDown(const Gesture& gesture) {
  constexpr double kPause = 0.05;
  const Handle<Collider> touched = Physics::At(gesture.point);
  // The curl appears right under the finger. A patch peeled at 2.00 s lets nothing more come off
  // until after 2.05 s.
  if (!touched || Time::Now() - time <= kPause) return;
  time = Time::Now();
  if (touched->tag() == "appleTap1") {
    SetPresent(*touched->object().child(0), true);
    SetPresent(touched->object(), false);
  } else if (touched->tag() == "appleTap2") {
    Run(Drop(touched));
  }
}

Routine ApplePart::Drop(Handle<Object> curl) {
  const Vec3 place = curl->position();
  // A finger that follows it down must not count it again.
  curl->Get<Collider>()->SetEnabled(false);
  Sound(soundFx).Play();
  co_await Move(curl, {0, -4}, 1);
  SetPresent(*curl, false);
  // Put back only once it is hidden, so the jump can't be seen.
  curl->SetPosition(place);
  curl->GetAbove<PeelApples>()->NextParts();
}
