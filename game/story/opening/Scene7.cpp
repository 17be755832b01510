/*
 * Plays question and answer strictly in turn, each line awaited whole, then stores level 8 and
 * moves on.
 */
#include "game/story/opening/Level.h"

/// Tumka asks her papa, and he answers.
class Scene7 : public Component {
 public:
  static void Describe(Schema<Scene7>& schema) { schema.Field("papaPirate", &Scene7::papaPirate); }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    co_await Seconds(1);
    co_await SayWhole(Sound("tb-7"));
    // Both clips go to layer 1, so the talking and the return to idle leave the animation on the
    // base layer running.
    papaPirate->Play("pappaTalk", {.layer = 1});
    co_await SayWhole(Sound("dt-1"));
    papaPirate->Play("idleTalk", {.layer = 1});
    co_await Seconds(1);
    GoOnTo(Scenes::Scene8, 8);
  }

  Handle<Animator> papaPirate;
};

REGISTER_COMPONENT(Scene7);
