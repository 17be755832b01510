/*
 * Runs one routine through the look at the island, the fountain, and the run and drink, then
 * leaves for the map. The camera's clips set the pace: their lengths are used for the scaling and
 * for the run, so that picture and figures move together. The value "sad" falls from 2 to 1 to 0
 * on the way.
 */
#include "engine/effects/ParticleEmitter.h"
#include "game/story/steps/Steps.h"

/// Tumka is alone and thirsty. A fountain springs up, and she runs to it and drinks.
class Scene31 : public Component {
 public:
  static void Describe(Schema<Scene31>& schema) {
    schema.Field("Tumka", &Scene31::Tumka)
        .Field("Island", &Scene31::Island)
        .Field("Fountain", &Scene31::Fountain)
        .Field("TumkaRunFinish", &Scene31::TumkaRunFinish)
        .Field("WatersoundN", &Scene31::WatersoundN)
        .Operation("Finish", &Scene31::Finish);
  }

 private:
  void OnStart() override {
    camera_ = Camera::Main()->object().Get<Animator>();
    Tumka->SetInt("sad", 2);
    Run(Plot());
  }

  Routine Plot() {
    co_await Seconds(1);
    co_await LookAtIsland();
    Fountain->Play();
    Sound(WatersoundN).Loop(0.25F);
    co_await Seconds(1);
    Tumka->SetTrigger("talk2");
    co_await SayWhole(Voice("tb-21"));
    co_await RunAndDrink();
    Voice("tb-22").Play();
    co_await Seconds(1);
    Tumka->SetTrigger("talk1");
    // The line began a second ago and its whole length is waited for, so a line of 4 seconds
    // leaves 1 second of quiet before the change.
    co_await Seconds(Voice("tb-22").Length());
    Finish();
  }

  Routine LookAtIsland() {
    const float pan = camera_->ClipLength("to_ship");
    camera_->SetEnabled(true);
    FaceRight(Tumka);
    // Not awaited, so both scalings run side by side; as they last equally long, waiting for
    // Tumka's covers both.
    Scale(Island, 1.3F, pan);
    co_await Scale(Tumka, 0.4F, pan);
    Tumka->SetTrigger("talk2");
    co_await SayWhole(Voice("tb-20").Polish("tb-19"));
    // Polish has two lines here, tb-19 and then tb-20, where the others have tb-20 alone.
    if (InPolish()) co_await SayWhole(Voice("tb-20"));
    Tumka->SetInt("sad", 1);
    Tumka->SetTrigger("toIdle");
    co_await Seconds(Tumka->ClipLength("sad"));
  }

  Routine RunAndDrink() {
    camera_->SetTrigger("to_fountain");
    Tumka->SetTrigger("run");
    Tumka->SetInt("sad", 0);
    co_await Move(Tumka, TumkaRunFinish, camera_->ClipLength("to_fountain"));
    Tumka->SetTrigger("drink");
    co_await Seconds(5);
  }

  void Finish() { SwitchTo(Scenes::MapScene); }

  Handle<Animator> Tumka, camera_;
  Handle<Object> Island, TumkaRunFinish;
  Handle<ParticleEmitter> Fountain;
  std::string WatersoundN = "Voda_s_krana";
};

REGISTER_COMPONENT(Scene31);
