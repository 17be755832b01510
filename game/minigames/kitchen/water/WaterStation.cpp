/*
 * Runs one reminder loop for as long as `active` holds; clearing that flag ends it at its next
 * wait.
 */
#include "game/minigames/kitchen/water/WaterStation.h"

#include "engine/core/Time.h"

void WaterStation::StartAsking(const Line& prompt) {
  active = true;
  Talk(prompt);
  Run(Remind(prompt));
}

Routine WaterStation::Remind(Line prompt) {
  co_await Flash();
  NoteActivity();
  while (true) {
    co_await Until([this] { return !active || Time::Now() - timeRepeat > 3; });
    if (!active) break;
    co_await Flash();
    // Counts from the same `timeRepeat`, so with the one-second flash about two idle seconds are
    // left.
    co_await Until([this] { return !active || Time::Now() - timeRepeat >= 6; });
    if (!active) break;
    Talk(prompt);
    NoteActivity();
    co_await Flash();
  }
}

Routine WaterStation::Flash() {
  Glow(true);
  co_await Seconds(1);
  Glow(false);
}
