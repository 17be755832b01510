/*
 * Picks one of four short routines by the stored level and runs it. Each routine ends in GoOnTo,
 * which stores the next level before it switches scene, so the number left behind decides what a
 * later scene finds. Levels 3, 6, 7 and 8 lead to 4, 7, 8 and 9; any other value plays no story
 * and is handed to NothingToPlayFor with the object's path and the key.
 */
#include "game/story/opening/Level.h"

/// The first scenes on board in one: the stored level says which of them plays.
class Scene3 : public Component {
 public:
  static void Describe(Schema<Scene3>& schema) {
    schema.Field("tumkaPirate", &Scene3::tumkaPirate)
        .Field("pirate", &Scene3::pirate)
        .Field("papaPirate", &Scene3::papaPirate)
        .Field("characters", &Scene3::characters)
        .Field("charactersFinishPosition", &Scene3::charactersFinishPosition)
        .Field("moveDelay", &Scene3::moveDelay);
  }

 private:
  void OnStart() override {
    switch (const int lvl = Store::GetInt(kLevelKey)) {
      case 3:
        Run(TumkaAsksToPaint());
        break;
      case 6:
        Run(PirateAnswers());
        break;
      case 7:
        Run(PapaAnswers());
        break;
      case 8:
        Run(CrewWalksOff());
        break;
      default:
        Run(NothingToPlayFor(object().Path(), kLevelKey, lvl));
    }
  }

  Routine TumkaAsksToPaint() {
    co_await Seconds(0.5F);
    co_await SayWhole(Sound("tb-3"));
    tumkaPirate->Play("spec_run1");
    // The move is not awaited; the wait below has the same two seconds, and the two must change
    // together, or she would turn idle while still sliding or run on the spot.
    Move(tumkaPirate, {-4.85F, -2.13F, 0}, 2);
    co_await Seconds(2);
    tumkaPirate->SetBool("toIdle", true);
    co_await SayWhole(Sound("tb-4"), 2);
    GoOnTo(Scenes::mini_game1, 4);
  }

  Routine PirateAnswers() {
    co_await Seconds(1);
    co_await SayWhole(Sound("tb-6"));
    co_await TriggerTalk(pirate, Sound("p1-1"));
    co_await Seconds(1);
    GoOnTo(Scenes::Scene3_a, 7);
  }

  Routine PapaAnswers() {
    co_await Seconds(1);
    co_await SayWhole(Sound("tb-7"));
    papaPirate->SetTrigger("talk");
    co_await SayWhole(Sound("dt-1"));
    papaPirate->Play("Papa_ship");
    co_await Seconds(1);
    GoOnTo(Scenes::Scene3_b, 8);
  }

  Routine CrewWalksOff() {
    co_await Seconds(1);
    // The three lists run in parallel by index, so each character needs its own finish point and
    // delay; `at` throws if the vectors are shorter. The 15-second walks overlap, since only the
    // delay is waited for. With delays of 0.5, 0.5 and 1, the third sets off one second after the
    // first, and the line starts a second after that.
    for (std::size_t index = 0; index < characters.size(); ++index) {
      characters[index]->Play("walk_foot");
      Move(characters[index], charactersFinishPosition.at(index), 15).Eased(Ease::OutQuint);
      co_await Seconds(moveDelay.at(index));
    }
    co_await SayWhole(Sound("tb-8"));
    GoOnTo(Scenes::Scene2, 9);
  }

  Handle<Animator> tumkaPirate, pirate, papaPirate;
  Crowd characters;
  std::vector<Handle<Object>> charactersFinishPosition;
  std::vector<float> moveDelay;
};

REGISTER_COMPONENT(Scene3);
STORED_INT(kLevelKey, 0, 999);
