/*
 * Asks for a single collider at the point, so another one found in place of the surface gives
 * false while the loop goes on.
 */
#include "game/minigames/painting/shared/RubbingSound.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/story/steps/Line.h"

bool RubbingSound::RubAt(Vec2 point) {
  const Handle<Collider> beneath = Physics::At(point, LayerMask::Only(0));
  if (!beneath) {
    Stop();
    return false;
  }
  if (beneath->tag() != tag_) {
    Log::Info("NOT {} | {}", tag_, beneath->tag());
    return false;
  }
  if (!clip_.IsPlaying()) clip_ = Sound(sound_).Loop();
  return true;
}
