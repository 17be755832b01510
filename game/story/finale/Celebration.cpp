/*
 * Starts the party's music and speaks its lines one at a time, for the scenes that share them.
 */
#include "game/story/finale/Celebration.h"

#include "framework/audio/AudioControllerBase.h"
#include "game/story/steps/Steps.h"

namespace Celebration {

void StartTheSong() {
  AudioControllerBase::Release(false);
  AudioControllerBase::PlayMusic("Loop_6_song", 1, true);
}

Routine Tell(const std::string& key, const std::string& polishKey) {
  Talker::instance()->TalkQueue(Voice(key).Polish(polishKey).key(), false);
  // This watches the shared talker, not this one line, so other talk prolongs the wait.
  co_await Until([] { return !Talker::instance()->isTalkingNow; });
}

}  // namespace Celebration
