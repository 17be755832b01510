/*
 * Plays the find sound and runs the chain of tweens that takes a tapped piece out of the heap.
 */
#include "game/minigames/action/guns/DisappearingObjectsParentController.h"

#include "engine/tween/Motions.h"
#include "game/story/steps/Line.h"

REGISTER_COMPONENT(DisappearingObjectsParentController);

void DisappearingObjectsParentController::DeactivateChild(Handle<Object> child, float scalePulseDuration,
                                                          float disappearingDelay, float scaleMultiplier) {
  Sound("find_object").Play();
  // Read before the swell starts, so that the second step brings the piece back to its own size
  // and not to 1.
  const Vec3 rest = child->localScale();
  Sequence()
      .Append(Scale(child, rest * scaleMultiplier, scalePulseDuration))
      .Append(Scale(child, rest, scalePulseDuration))
      .Append(FadeAll(child, 0, disappearingDelay))
      .AppendCall({this, [child] { child->SetActive(false); }});
}
