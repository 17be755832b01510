#include "game/minigames/kitchen/PromptingStation.h"

#include "engine/core/Time.h"
#include "engine/input/Gestures.h"

void PulseGlow(Handle<Graphic> glow) {
  Tweens::Of(glow).Kill();
  Fade(glow, 1, 1).OnComplete([glow] { Fade(glow, 0, 1); });
}

Tween Fly(Handle<Object> object, std::vector<Place> points, float seconds) {
  return FollowPath(object, std::move(points), seconds).Eased(Ease::Linear);
}

void PromptingStation::Describe(Schema<PromptingStation>& schema) {
  schema.Field("gameController", &PromptingStation::gameController)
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

void PromptingStation::StartPrompts() { Run(Prompts()); }

void PromptingStation::NoteActivity() { timeRepeat = Time::Now(); }

void PromptingStation::Retire() {
  active = false;
  StopRoutines();
  CancelCalls();
  Gestures::ForgetAll(this);
}

Routine PromptingStation::Prompts() {
  const Line hint = easyLvl ? Voice(repeatingSoundSimple).Polish(repeatingSoundSimplePL)
                            : Voice(repeatingSound).Polish(repeatingSoundPL);
  co_await NextFrame();
  active = true;
  co_await Seconds(Talk(Voice(mainSound).Polish(mainSoundPL)));
  if (!Begun()) Hint(hint);
  timeRepeat = Time::Now() + hint.Length();
  co_await RepeatWhenIdle(hint, active);
}

Routine PromptingStation::RepeatWhenIdle(Line hint, const bool& wanted) {
  constexpr double kIdleSeconds = 3;
  while (wanted) {
    if (Time::Now() - timeRepeat > kIdleSeconds) {
      co_await Seconds(Hint(hint));
      NoteActivity();
    } else {
      co_await NextFrame();
    }
  }
}

float PromptingStation::Hint(const Line& hint) const {
  if (glow && active) PulseGlow(glow);
  return Talk(hint);
}
