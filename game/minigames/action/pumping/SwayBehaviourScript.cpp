/*
 * Starts one endless routine that turns the object to each angle of `swayPath` in turn, picking a
 * new random time for every leg.
 */
#include "game/minigames/action/pumping/SwayBehaviourScript.h"

#include "engine/core/Random.h"
#include "engine/tween/Motions.h"

namespace Torvik {

void SwayBehaviourScript::Describe(Schema<SwayBehaviourScript>& schema) {
  using Self = SwayBehaviourScript;
  schema.Field("minDelay", &Self::minDelay).Field("maxDelay", &Self::maxDelay).Field("swayPath", &Self::swayPath);
}

void SwayBehaviourScript::OnStart() {
  pathLenght = static_cast<int>(swayPath.size());
  // An empty path would go round without ever waiting.
  if (pathLenght > 0) Run(Rock());
}

Routine SwayBehaviourScript::Rock() {
  while (true) {
    for (const float angle : swayPath) {
      const float seconds = Random::Range(minDelay, maxDelay);
      RotateLocal(&object(), {0, 0, angle}, seconds).Eased(Ease::Linear);
      // Waiting exactly as long as the turn lasts keeps two turns from overlapping: the next
      // begins as this one arrives.
      co_await Seconds(seconds);
    }
  }
}

REGISTER_COMPONENT(SwayBehaviourScript);

}  // namespace Torvik
