/*
 * Opens with the crew's cascade, then keeps their noise looping under the talk while Tumka's and
 * the pirate's lines are awaited one after the other. Leaving stores level 7 for the scene that
 * follows.
 */
#include "game/story/opening/Level.h"

/// The crew clamours; Tumka asks how they like the sails, and a pirate answers.
class Scene6 : public Component {
 public:
  static void Describe(Schema<Scene6>& schema) {
    schema.Field("pirateTalk", &Scene6::pirateTalk)
        .Field("characters", &Scene6::characters)
        .Field("soundFxPirates", &Scene6::soundFxPirates);
  }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    co_await ClamorCascade(characters, 0.2F);
    co_await Seconds(1);
    // Looped and not awaited, so that the lines below are heard over it.
    Sound(soundFxPirates).Loop();
    co_await NextFrame();
    co_await Say(Voice("tb-6"));
    co_await TriggerTalk(pirateTalk, Voice("p1-1"));
    co_await Seconds(1);
    GoOnTo(Scenes::Scene7, 7);
  }

  Handle<Animator> pirateTalk;
  Crowd characters;
  std::string soundFxPirates;
};

REGISTER_COMPONENT(Scene6);
