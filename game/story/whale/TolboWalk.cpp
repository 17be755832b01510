/*
 * Walks whole rounds between StoryPosition and the place held in _currentPosition. Go is tested
 * between rounds, so clearing it midway still lets her come home.
 */
#include "game/story/whale/TolboWalk.h"

#include "game/story/whale/Voyage.h"

REGISTER_COMPONENT(TolboWalk);

void TolboWalk::Describe(Schema<TolboWalk>& schema) {
  schema.Field("Go", &TolboWalk::Go)
      .Field("StoryPosition", &TolboWalk::StoryPosition)
      .Field("WalkingSideDelay", &TolboWalk::WalkingSideDelay);
}

Routine TolboWalk::Move() {
  while (Go) {
    co_await PaceOnce(object(), StoryPosition->position().x, _currentPosition.x, WalkingSideDelay,
                      {this, &TolboWalk::OnTurn});
  }
}

void TolboWalk::OnTurn() {
  if (!Go) object().Get<Animator>()->SetTrigger("exit");
}
