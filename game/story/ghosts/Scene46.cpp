#include "game/story/steps/Steps.h"

namespace Nardo {

/// Tumka wants a crew; the whale swims closer and promises one.
class Scene46 : public Component {
 public:
  static void Describe(Schema<Scene46>& schema) {
    schema.Field("whale", &Scene46::whale)
        .Field("tumka", &Scene46::tumka)
        .Field("positionWhale", &Scene46::positionWhale);
  }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    co_await Seconds(1);
    co_await Talk(tumka, Voice("tb-125").Polish("tb-38"));
    // Only the Polish recording is a voice line; the others sound among the effects.
    co_await SwimUpAndSay(whale, positionWhale, 3, InPolish() ? Voice("md-19") : Sound("md-21"));
    co_await Seconds(1);
    SwitchTo(Scenes::Scene47);
  }

  Handle<Animator> whale, tumka;
  Handle<Object> positionWhale;
};

REGISTER_COMPONENT(Scene46);

}  // namespace Nardo
