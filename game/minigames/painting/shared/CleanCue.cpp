#include "engine/animation/Animator.h"
#include "game/minigames/painting/shared/PaitingTexture.h"

/// Has the animator beside it play "clean" once the scene's dirt is gone.
class CleanCue : public Component {
  void OnStart() override { PaitingTexture::paintFinished().Add({this, &CleanCue::Celebrate}); }
  void Celebrate() { object().Get<Animator>()->Play("clean"); }
};

REGISTER_COMPONENT(CleanCue);
