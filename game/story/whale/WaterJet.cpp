#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"

/// Keeps a fountain's painted jet up for as long as its spray plays, so that scripts need only see to the spray.
class WaterJet : public Component {
  void OnUpdate() override { object().Get<Animator>()->SetBool("gushing", object().Get<ParticleEmitter>()->playing()); }
};

REGISTER_COMPONENT(WaterJet);
