#include "game/story/steps/Steps.h"

namespace Nardo {

/// Tumka's drawing on the flag glides up to the masthead while she tells of it.
class Scene45 : public Component {
 public:
  static void Describe(Schema<Scene45>& schema) {
    schema.Field("flag", &Scene45::flag).Field("positionFlag", &Scene45::positionFlag);
  }

 private:
  void OnStart() override {
    flag->Play("flag2");
    Run(Plot());
  }

  Routine Plot() {
    co_await Seconds(1);
    co_await Move(flag, positionFlag, 3);
    co_await Say(Voice("tb-124").Polish("tb-37"));
    co_await Seconds(1);
    SwitchTo(Scenes::Scene46);
  }

  Handle<Animator> flag;
  Handle<Object> positionFlag;
};

REGISTER_COMPONENT(Scene45);

}  // namespace Nardo
