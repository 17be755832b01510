#include "engine/effects/ParticleEmitter.h"
#include "game/story/steps/Steps.h"

namespace Nardo {

/// The whale swims on and blows his magic; the ghost sailors' circles of light drift to the ship.
class Scene47 : public Component {
 public:
  static void Describe(Schema<Scene47>& schema) {
    schema.Field("whale", &Scene47::whale)
        .Field("tumka", &Scene47::tumka)
        .Field("positionWhale", &Scene47::positionWhale)
        .Field("particle", &Scene47::particle)
        .Field("lightCircle", &Scene47::lightCircle)
        .Field("pointLightCircle", &Scene47::pointLightCircle)
        .Field("timeMoveCircle", &Scene47::timeMoveCircle);
  }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    co_await Seconds(1);
    co_await Move(whale, positionWhale, 2);
    particle->Play();
    co_await Seconds(3);
    // It dies away with the picture as the scene changes.
    Sound("white_people_appear").Loop();
    for (std::size_t i = 0; i < lightCircle.size(); ++i) {
      Move(lightCircle[i], pointLightCircle.at(i), timeMoveCircle + Random::Range(-1, 2));
    }
    co_await Seconds(5);
    SwitchTo(Scenes::Scene48);
  }

  Handle<Animator> whale, tumka;
  Handle<Object> positionWhale;
  Handle<ParticleEmitter> particle;
  std::vector<Handle<Object>> lightCircle, pointLightCircle;
  float timeMoveCircle = 0;
};

REGISTER_COMPONENT(Scene47);

}  // namespace Nardo
