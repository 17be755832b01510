#include "game/toolkit/tutorials/Finger.h"

#include "game/toolkit/tutorials/FingerUtils.h"

REGISTER_COMPONENT(Finger);

void Finger::Describe(Schema<Finger>& schema) { schema.Field("skeleton", &Finger::skeleton); }

void Finger::Release() {
  avaliable = true;
  stopUser = nullptr;
  Hide();
  // Its next user must not find it riding on what the last one pointed at.
  if (object().parent()) object().SetParent(nullptr);
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
  SetAnimation(EnumName(anim), anim2 == FingerAnimations::None ? "" : EnumName(anim2), loop);
}

void Finger::SetAnimation(const std::string& anim, const std::string& anim2, bool loop) {
  FingerUtils::SetSkeletonAnimation(skeleton, anim, anim2, false, 0, 0, loop);
}
