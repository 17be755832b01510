/*
 * Speaks a station's main line, then the hint for the difficulty, then the hint again after each
 * idle stretch, and lets a finger drag an object meanwhile. The routine and the gesture callbacks
 * meet in two fields: `active` opens the drag and keeps the loop going, and `timeRepeat` is pushed
 * forward by each hint and each drag. The lines and `easyLvl` must be set before StartPrompts(),
 * because the hint is picked once, ahead of the first wait.
 */
#include "game/minigames/kitchen/PromptingStation.h"

#include "engine/core/Time.h"
#include "engine/input/Gestures.h"

void PulseGlow(Handle<Graphic> glow) {
  Tweens::Of(glow).Kill();
  Fade(glow, 1, 1).OnComplete([glow] { Fade(glow, 0, 1); });
}

void BlinkGlow(Handle<Graphic> glow, bool on) {
  // An earlier pulse or blink would go on writing the same alpha, so it is stopped first.
  Tweens::Of(glow).Kill();
  // A killed blink may stop halfway; this reset is what puts the glow out when `on` is false.
  glow->color.a = 0;
  if (on) Fade(glow, 1, 0.5F).Looped(Tween::kForever, LoopKind::ToAndFro);
}

Tween Fly(Handle<Object> object, std::vector<Place> points, float seconds) {
  return FollowPath(object, std::move(points), seconds).Eased(Ease::Linear);
}

void PromptingStation::Describe(Schema<PromptingStation>& schema) {
  schema.Field("gameController", &PromptingStation::gameController)
      .Optional()
      .Field("mainSound", &PromptingStation::mainSound)
      .Field("repeatingSound", &PromptingStation::repeatingSound)
      .Field("repeatingSoundSimple", &PromptingStation::repeatingSoundSimple)
      .Field("mainSoundPL", &PromptingStation::mainSoundPL)
      .Field("repeatingSoundPL", &PromptingStation::repeatingSoundPL)
      .Field("repeatingSoundSimplePL", &PromptingStation::repeatingSoundSimplePL)
      .Field("glow", &PromptingStation::glow);
}

Handle<GameControllerI> PromptingStation::controller() const {
  return gameController ? gameController : Handle<GameControllerI>(KitchenController::instance());
}

void PromptingStation::SetPrompts(int main, int easyHint, int hardHint) {
  std::tie(mainSound, mainSoundPL) = MarysKeys(main);
  std::tie(repeatingSoundSimple, repeatingSoundSimplePL) = MarysKeys(easyHint);
  std::tie(repeatingSound, repeatingSoundPL) = MarysKeys(hardHint);
}

Line PromptingStation::HintLine() const {
  return easyLvl ? Voice(repeatingSoundSimple).Polish(repeatingSoundSimplePL)
                 : Voice(repeatingSound).Polish(repeatingSoundPL);
}

void PromptingStation::StartPrompts() { Run(Prompts()); }

void PromptingStation::NoteActivity() { timeRepeat = Time::Now(); }

void PromptingStation::Retire() {
  active = false;
  StopRoutines();
  CancelCalls();
  Gestures::ForgetAll(this);
}

// Call it while `carried` rests in its place, since `home` is read here, once, and not at each
// grab.
void PromptingStation::AllowDrag(Handle<Object> carried, float secondsBack) {
  Gestures::Listen(GestureKind::Start, this, [this, carried](const Gesture& touch) {
    if (!touch.IsOn(object())) return;
    // Stops a flight home that is still running, so that it does not pull against the finger.
    if (active) Tweens::Of(carried).Kill();
    grip = Vec2(carried->position()) - touch.point;
  });
  Gestures::Listen(GestureKind::Hold, this, [this, carried](const Gesture& touch) {
    if (!active || !touch.IsOn(object())) return;
    NoteActivity();
    carried->SetPosition(touch.point + grip);
  });
  // The release is not tested for being on the object, so a finger that has slipped off it still
  // sends it home.
  Gestures::Listen(GestureKind::End, this, [this, carried, home = carried->position(), secondsBack](const Gesture&) {
    if (active) Move(carried, home, secondsBack);
  });
}

Routine PromptingStation::Prompts() {
  const Line hint = HintLine();
  co_await NextFrame();
  active = true;
  co_await Seconds(Talk(MainLine()));
  if (!Begun()) Hint(hint);
  // Idleness counts from the end of the hint: a hint of 2 s begun at 10 s gives 12, and the next
  // one comes after 15 s. The length is added even if the hint was skipped.
  timeRepeat = Time::Now() + hint.Length();
  co_await RepeatWhenIdle(hint, active);
}

// `wanted` is read afresh on each round, so the flag behind the reference must outlive the
// routine. A hint under way is waited out before the flag is looked at again.
Routine PromptingStation::RepeatWhenIdle(Line hint, const bool& wanted, double idleSeconds) {
  while (wanted) {
    if (Time::Now() - timeRepeat > idleSeconds) {
      co_await Seconds(Hint(hint));
      NoteActivity();
    } else {
      co_await NextFrame();
    }
  }
}

float PromptingStation::Hint(const Line& hint) const {
  if (glow && Glows()) PulseGlow(glow);
  return Talk(hint);
}
