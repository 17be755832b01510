/*
 * Plays one shake as a single tween sequence: tilt, sound, swing to the shake point, grains, a
 * pause of a second, then the way back.
 */
#include "game/minigames/kitchen/ingredients/Salt.h"

#include "engine/effects/ParticleEmitter.h"

REGISTER_COMPONENT(Salt);

void Salt::Describe(Schema<Salt>& schema) {
  schema.Extends<Movement>()
      .Field("pointShake", &Salt::pointShake)
      .Field("shakeRotation", &Salt::shakeRotation)
      .Field("timeShake", &Salt::timeShake)
      .Field("soundFX", &Salt::soundFX);
}

void Salt::Init() {
  if (easyLvl) needCountsTab = needSimpleCountsTab;
  tagObj = "bowler";
}

void Salt::ActionObject() {
  // Read before the sequence moves anything, because the last step returns here.
  const Vec3 rest = object().position();
  Tweens::Of(object()).Kill();
  Sequence()
      .Append(Rotate(object(), shakeRotation->position(), 0.2F))
      .AppendCall({this, [this] { Sound(soundFX).Play(); }})
      .Append(Move(object(), pointShake, timeShake).Eased(Ease::InOutElastic))
      .AppendCall({this, &Salt::Sprinkle})
      .AppendPause(1)
      .Append(Move(object(), rest, 2 * timeShake))
      .Join(Rotate(object(), toRotation, 2 * timeShake));
}

void Salt::Sprinkle() {
  NoteActivity();
  object().GetBeneath<ParticleEmitter>()->Play();
}
