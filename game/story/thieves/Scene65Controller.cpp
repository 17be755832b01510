/*
 * Strings the steps of CrewMeeting into one scene, each awaited before the next, while the island
 * drifts by on its own. The lines set the length of the scene, and Scene66 follows the scolding.
 */
#include "framework/audio/AudioControllerBase.h"
#include "game/story/thieves/CrewMeeting.h"

/// Mary marches up to her noisy crew, who found no gold. Three of them tell her of Tumka's, and she sends thieves.
class Scene65Controller : public CrewMeeting {
 public:
  static void Describe(Schema<Scene65Controller>& schema) {
    schema.Extends<CrewMeeting>().Field("island", &Scene65Controller::island);
  }

 private:
  static constexpr const char* kFootsteps = "shagi 2";

  void OnStart() override {
    MoveX(island, 0, 75).Eased(Ease::Linear);
    Run(Cutscene());
  }

  Routine Cutscene() {
    // With an interval of 0 the pirates start one frame apart, so she sets off almost at once.
    co_await StartClamor(0);
    // The footsteps loop for just as long as WalkUp runs, and are stopped by the same name that
    // started them.
    AudioControllerBase::Play(kFootsteps).Loop(true).AddIntervals({0.3F}).Start();
    co_await WalkUp();
    AudioControllerBase::StopSound(kFootsteps);
    co_await Seconds(0.2F);

    // Hush is used here and not AskForNews, since the crew turns round between her two lines.
    // TalkBool therefore has to be cleared below, before the others answer.
    co_await Hush();
    co_await Say(Sound("am-142").Polish("am-25"));
    co_await TurnRound();
    co_await Say(Sound("am-17").Polish("am-18"));
    marry->SetBool("TalkBool", false);
    co_await Seconds(0.2F);

    co_await Answers(Sound("p1-7").Polish("p1-4"), Sound("p2-6").Polish("p2-2"), Sound("p3-6").Polish("p3-2"));

    co_await Scold({Sound("am-143").Polish("am-26"), Sound("am-144").Polish("am-27")});
    SwitchTo(Scenes::Scene66);
  }

  Handle<Object> island;
};

REGISTER_COMPONENT(Scene65Controller);
