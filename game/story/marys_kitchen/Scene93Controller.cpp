#include "framework/audio/FXSoundPlayer.h"
#include "game/story/thieves/CrewMeeting.h"

/// Mary marches up to her crew, who came back from the shore with nothing. They tell her of the ghosts in the fog, and
/// she starts to give her old order about the palm, thinks better of it, and sends them off.
class Scene93Controller : public CrewMeeting {
 public:
  static void Describe(Schema<Scene93Controller>& schema) {
    schema.Extends<CrewMeeting>()
        .Field("island", &Scene93Controller::island)
        .Field("fxPlayer", &Scene93Controller::fxPlayer);
  }

 private:
  static constexpr int kFootsteps = 0;

  void OnStart() override {
    MoveX(island, -3.2F, 60).Eased(Ease::Linear);
    Run(Cutscene());
  }

  Routine Cutscene() {
    co_await StartClamor(0);
    fxPlayer->PlayWithDelay(kFootsteps, 0.3F);
    co_await WalkUp();
    fxPlayer->StopSound(kFootsteps);
    co_await Seconds(0.2F);

    co_await AskForNews(Sound("am-142").Polish("am-25"), Sound("am-17").Polish("am-18"));

    co_await TurnRound();
    co_await Answers(Sound("p1-8").Polish("p1-5"), Sound("p2-8").Polish("p2-4"), Sound("p3-8").Polish("p3-4"));

    co_await Scold({Sound("am-145").Polish("am-28"), Sound("am-146").Polish("am-29"), Sound("am-144").Polish("am-27")});
    SwitchTo(Scenes::Scene94);
  }

  Handle<Object> island;
  Handle<FXSoundPlayer> fxPlayer;
};

REGISTER_COMPONENT(Scene93Controller);
