#include "framework/audio/AudioControllerBase.h"
#include "game/story/steps/Steps.h"

/// Mary marches up to her noisy crew, who found no gold. Three of them tell her of Tumka's, and she sends thieves.
class Scene65Controller : public Component {
 public:
  static void Describe(Schema<Scene65Controller>& schema) {
    schema.Field("pirates", &Scene65Controller::pirates)
        .Field("marry", &Scene65Controller::marry)
        .Field("soundFxPirats", &Scene65Controller::soundFxPirats)
        .Field("pointMarryMove", &Scene65Controller::pointMarryMove)
        .Field("giraffe", &Scene65Controller::giraffe)
        .Field("fox", &Scene65Controller::fox)
        .Field("lion", &Scene65Controller::lion)
        .Field("pig", &Scene65Controller::pig)
        .Field("island", &Scene65Controller::island);
  }

 private:
  static constexpr const char* kFootsteps = "shagi 2";

  void OnStart() override {
    MoveX(island, 0, 75).Eased(Ease::Linear);
    Run(Cutscene());
  }

  Routine Cutscene() {
    noise = Sound(soundFxPirats).Loop();
    for (const auto& pirate : pirates) {
      pirate->SetTrigger("clamor");
      co_await NextFrame();
    }
    co_await MarchUp();
    co_await Silence();
    co_await Answers();

    marry->SetBool("AngryTalkBool", true);
    co_await Seconds(0.2F);
    co_await Say(Sound("am-143").Polish("am-26"));
    co_await Say(Sound("am-144").Polish("am-27"));
    co_await Seconds(0.5F);
    SwitchTo(Scenes::Scene66);
  }

  Routine MarchUp() {
    AudioControllerBase::Play(kFootsteps).Loop(true).AddIntervals({0.3F}).Start();
    marry->SetBool("WalkBool", true);
    co_await Move(marry, pointMarryMove, 3).Eased(Ease::Linear);
    marry->SetBool("WalkBool", false);
    AudioControllerBase::StopSound(kFootsteps);
    co_await Seconds(0.2F);
  }

  /// She hushes them, and those with their backs to her turn round.
  Routine Silence() {
    marry->SetBool("TalkBool", true);
    Trigger(pirates, "exit");
    co_await Seconds(0.2F);
    noise.Stop();
    co_await Say(Sound("am-142").Polish("am-25"));
    FaceRight(giraffe);
    co_await Seconds(0.1F);
    FaceRight(lion);
    FaceRight(fox);
    co_await Say(Sound("am-17").Polish("am-18"));
    marry->SetBool("TalkBool", false);
    co_await Seconds(0.2F);
  }

  Routine Answers() {
    co_await Answer(pig, Sound("p1-7").Polish("p1-4"));
    co_await Answer(fox, Sound("p2-6").Polish("p2-2"));
    co_await Answer(giraffe, Sound("p3-6").Polish("p3-2"));
  }

  Routine Answer(Handle<Animator> pirate, Line line) {
    pirate->SetTrigger("talk");
    co_await Say(line);
    pirate->SetTrigger("exit");
    co_await Seconds(0.1F);
  }

  Crowd pirates;
  Handle<Animator> marry, giraffe, fox, lion, pig;
  std::string soundFxPirats;
  Handle<Object> pointMarryMove, island;
  PlayingSound noise;
};

REGISTER_COMPONENT(Scene65Controller);
