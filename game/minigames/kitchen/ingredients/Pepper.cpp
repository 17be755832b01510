/*
 * Supplies Movement with voice keys and a target tag in Init, which Activated calls before it
 * listens for gestures, and keeps the newest shaker within reach.
 */
#include "game/minigames/kitchen/ingredients/Pepper.h"

#include "engine/core/Service.h"

REGISTER_COMPONENT(Pepper);

Handle<Pepper> Pepper::instance() { return Service<Handle<Pepper>>(); }

void Pepper::OnCreate() { Service<Handle<Pepper>>() = this; }

void Pepper::Init() {
  mainSound = mainSoundPL = "am-73";
  repeatingSound = repeatingSoundPL = "am-75";
  repeatingSoundTap = repeatingSoundTapPL = "am-76";
  tagObj = "bowler";
}
