#include "game/story/steps/Steps.h"

namespace Nardo {

/// Across the lake, Tumka tells her crew what the gold is for.
class Scene54 : public Component {
 public:
  static void Describe(Schema<Scene54>& schema) { schema.Field("tolbo", &Scene54::tolbo); }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    co_await Seconds(1);
    tolbo->SetBool("TalkBool", true);
    co_await Seconds(0.1F);
    co_await Say(Voice("tb-132").Polish("tb-45"));
    co_await Seconds(0.25F);
    tolbo->SetBool("TalkBool", false);
    SwitchTo(Scenes::MapScene);
  }

  Handle<Animator> tolbo;
};

REGISTER_COMPONENT(Scene54);

}  // namespace Nardo
