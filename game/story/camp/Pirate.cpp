#include "game/story/camp/Pirate.h"

#include "engine/core/Time.h"
#include "game/story/camp/Scene19.h"

REGISTER_COMPONENT(Pirate);

void Pirate::Describe(Schema<Pirate>& schema) {
  schema.Field("FinishPosition", &Pirate::FinishPosition).Operation("SetAnimationState", &Pirate::SetAnimationState);
}

void Pirate::SetAnimationState(const std::string& triggerName) {
  object().Get<Animator>()->SetTrigger(triggerName);
  if (triggerName == "run") Run(RunOff());
}

/// One who stands beyond the finish already counts at once, or the scene would wait for him for ever.
Routine Pirate::RunOff() {
  constexpr float kSpeed = 10;
  while (object().position().x > FinishPosition->position().x) {
    co_await NextFrame();
    object().SetPosition(MoveTowards(object().position(), FinishPosition->position(), kSpeed * Time::Delta()));
  }
  SetAnimationState("exit");
  ++Scene19::Instance()->PiratesCounter;
}
