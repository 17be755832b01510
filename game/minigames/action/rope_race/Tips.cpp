/*
 * Plays the hint as one tween sequence: the first press and the last lift are common to both
 * forms, and only the middle differs.
 */
#include "game/minigames/action/rope_race/Tips.h"

#include "engine/tween/Motions.h"

namespace RopeRace {

void Tips::OnCreate() {
  finger = object().child(0);
  finger->SetActive(false);
}

void Tips::ShowTips(bool isEasy) {
  const auto press = [this] { return Scale(finger, 1, 0.5F); };
  const auto lift = [this] { return Scale(finger, 1.5F, 0.5F); };
  finger->SetActive(true);
  finger->SetPosition(from->position());

  const Sequence hint = Sequence().Append(press());
  if (isEasy) {
    // The finger changes points while lifted, at scale 1.5; pressed, it is at scale 1.
    hint.Append(lift()).AppendCall({this, [this] { finger->SetPosition(to->position()); }}).Append(press());
  } else {
    hint.Append(Move(finger, to, 2));
  }
  hint.Append(lift()).AppendCall({this, [this] { finger->SetActive(false); }});
}

REGISTER_COMPONENT(Tips);

}  // namespace RopeRace
