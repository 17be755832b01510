#include "engine/effects/ParticleEmitter.h"
#include "game/story/steps/Line.h"

/// Lets a clip release a wisp, with its sound.
class Ghost : public Component {
 public:
  static void Describe(Schema<Ghost>& schema) {
    schema.Field("ghost", &Ghost::ghost).Field("soundFx", &Ghost::soundFx).Operation("GhostOn", &Ghost::GhostOn);
  }

 private:
  void GhostOn() {
    ghost->Play();
    Sound(soundFx).Play();
  }

  Handle<ParticleEmitter> ghost;
  std::string soundFx;
};

REGISTER_COMPONENT(Ghost);
