/*
 * Builds the shared beats as routines for derived scenes to await; ScoldAndGoOn chains the other
 * two and then changes scene.
 */
#include "game/story/kraken/MaryScolds.h"

void MaryScolds::Describe(Schema<MaryScolds>& schema) {
  schema.Field("mainCamera", &MaryScolds::mainCamera)
      .Field("pirates", &MaryScolds::pirates)
      .Field("marry", &MaryScolds::marry)
      .Field("soundFxPirats", &MaryScolds::soundFxPirats);
}

Routine MaryScolds::Scold(Line line) {
  marry->SetBool("AngryTalkBool", true);
  co_await Say(line);
  marry->SetBool("AngryTalkBool", false);
}

Routine MaryScolds::Clamor() {
  Sound(soundFxPirats).Loop();
  for (const auto& pirate : pirates) {
    pirate->SetTrigger("clamor");
    // Staggers the triggers: with five pirates, the last starts four frames after the first.
    co_await NextFrame();
  }
}

Routine MaryScolds::ScoldAndGoOn(Line line, Scenes next) {
  co_await Scold(line);
  co_await NextFrame();
  co_await Clamor();
  co_await Seconds(1);
  SwitchTo(next);
}
