#include "game/story/steps/Steps.h"

/// The ship ties up at the shore, and Tumka and a sailor with the barrel of gold set off along the sand.
class Scene88 : public Component {
 public:
  static void Describe(Schema<Scene88>& schema) {
    schema.Field("finishPointShip", &Scene88::finishPointShip)
        .Field("timeMoveShip", &Scene88::timeMoveShip)
        .Field("ship", &Scene88::ship)
        .Field("characters", &Scene88::characters)
        .Field("finishPointMoveCharacter", &Scene88::finishPointMoveCharacter)
        .Field("timeMoveCharacter", &Scene88::timeMoveCharacter)
        .Field("tolbo", &Scene88::tolbo)
        .Field("pirate", &Scene88::pirate)
        .Field("flag", &Scene88::flag);
  }

 private:
  void OnCreate() override { flag->Play("flag2"); }

  void OnStart() override { Run(Story()); }

  Routine Story() {
    co_await Seconds(0.5F);
    co_await Move(ship, finishPointShip, timeMoveShip);
    co_await Seconds(0.5F);
    characters->SetActive(true);
    tolbo->SetBool("WalkBool", true);
    pirate->SetBool("WalkWithBarrelBool", true);
    Move(characters, finishPointMoveCharacter, timeMoveCharacter).Eased(Ease::Linear);
    // The map fades in over the last half second of the walk.
    co_await Seconds(timeMoveCharacter - 0.5F);
    SwitchTo(Scenes::MapScene);
  }

  Handle<Object> finishPointShip, ship, characters, finishPointMoveCharacter;
  float timeMoveShip = 0, timeMoveCharacter = 0;
  Handle<Animator> tolbo, pirate, flag;
};

REGISTER_COMPONENT(Scene88);
