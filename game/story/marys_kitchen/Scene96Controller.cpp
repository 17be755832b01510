#include "engine/core/Time.h"
#include "framework/audio/FXSoundPlayer.h"
#include "game/story/thieves/CrewMeeting.h"

/// Mary brings her crew to the pretend kraken that she has sewn, the baby kraken jumps onto it, and she tells them what
/// it is for. They clamour, and the episode ends.
class Scene96Controller : public CrewMeeting {
 public:
  static void Describe(Schema<Scene96Controller>& schema) {
    schema.Extends<CrewMeeting>()
        .Field("clothPoint", &Scene96Controller::clothPoint)
        .Field("krakenTemplate", &Scene96Controller::krakenTemplate)
        .Field("island", &Scene96Controller::island)
        .Field("fxPlayer", &Scene96Controller::fxPlayer);
  }

 private:
  static constexpr int kFootsteps = 0;

  void OnStart() override {
    MoveX(island, 0, 50).Eased(Ease::Linear);
    Run(Cutscene());
  }

  Routine Cutscene() {
    const double toldBy = Time::Now() + Sound("tb-173").Polish("tb-85").Play().TimeLeft();
    fxPlayer->PlayWithDelay(kFootsteps, 0.25F);
    co_await WalkUp();
    fxPlayer->StopSound(kFootsteps);
    Jump(krakenTemplate, Place(2.11F, 5, 0), 1, 1, 0.6F).Eased(Ease::Linear).OnComplete({this, [this] { Land(); }});
    // Her line began before the walk; whatever of it is left is waited out, and no more.
    if (Time::Now() < toldBy) co_await Seconds(static_cast<float>(toldBy - Time::Now()));

    marry->SetBool("AngryTalkBool", true);
    co_await Say(Sound("am-148").Polish("am-31"));
    marry->SetBool("AngryTalkBool", false);
    co_await StartClamor(0);
    co_await Seconds(0.5F);
    SwitchTo(Scenes::MapScene);
  }

  /// Down from the top of its leap onto the cloth, with a squeak.
  void Land() {
    Sound("Zvyk_zaleta").Play();
    Move(krakenTemplate, clothPoint, 0.5F).Eased(Ease::Linear);
  }

  Handle<Object> clothPoint, krakenTemplate, island;
  Handle<FXSoundPlayer> fxPlayer;
};

REGISTER_COMPONENT(Scene96Controller);
