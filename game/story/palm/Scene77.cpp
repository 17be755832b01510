#include <fmt/format.h>

#include "engine/effects/ParticleEmitter.h"
#include "game/story/steps/Steps.h"

/// Mary's pirates saw up the palm that lies across their deck, with silly noises, and the episode ends.
class Scene77 : public Component {
 public:
  static void Describe(Schema<Scene77>& schema) {
    schema.Field("pirates", &Scene77::pirates)
        .Field("particlesLeft", &Scene77::particlesLeft)
        .Field("particlesRight", &Scene77::particlesRight)
        .Operation("PlayLeft", &Scene77::PlayLeft)
        .Operation("PlayRight", &Scene77::PlayRight);
  }

 private:
  using Chips = std::vector<Handle<ParticleEmitter>>;

  void OnStart() override {
    Run(Plot());
    Run(FunPirateSound());
  }

  Routine Plot() {
    for (const auto& pirate : pirates) {
      pirate->SetTrigger("slicing77");
      co_await Seconds(0.2F);
    }
    co_await Seconds(1);
    co_await Say(Voice("tb-154").Polish("tb-67"));
    SwitchTo(Scenes::MapScene);
    StopRoutines();
  }

  Routine FunPirateSound() {
    co_await Seconds(1);
    while (true) {
      co_await Say(Sound(fmt::format("fun_pirate{}", Random::Int(1, 4))));
      co_await Seconds(1);
    }
  }

  void PlayLeft() { Fling(particlesLeft); }
  void PlayRight() { Fling(particlesRight); }

  /// A blow of the saw sends chips flying from the first spray that is free; with none free it goes unseen and unheard.
  static void Fling(const Chips& chips) {
    const auto idle = std::ranges::find_if(chips, [](const auto& spray) { return !spray->playing(); });
    if (idle == chips.end()) return;
    (*idle)->Play();
    Sound("chop_tree").Play();
  }

  Crowd pirates;
  Chips particlesLeft, particlesRight;
};

REGISTER_COMPONENT(Scene77);
