/*
 * Plays the scene as one routine: Plot awaits the stages in turn and a stage awaits its lines, so
 * a step begins once the one before it is over. Speak is the common path for a line: a trigger,
 * the wait for the voice, a second trigger and a pause. The jet is switched on at the sneeze and
 * restarted near the end through MagicFountain, which the schema also exposes as an operation, as
 * it does Finish.
 */
#include "engine/physics/PhysicsBody.h"
#include "game/story/whale/TolboWalk.h"
#include "game/story/whale/Voyage.h"

namespace scenes::Scene26 {

/// The island sneezes out its bung and is a whale. He and Tumka talk, and his fountain brings up a sponge.
class Scene26 : public Component {
 public:
  static void Describe(Schema<Scene26>& schema) {
    schema.Field("Tolbo", &Scene26::Tolbo)
        .Field("DialogDelay", &Scene26::DialogDelay)
        .Field("Whale", &Scene26::Whale)
        .Field("Sponge", &Scene26::Sponge)
        .Field("Bung", &Scene26::Bung)
        .Operation("MagicFountain", &Scene26::MagicFountain)
        .Operation("Finish", &Scene26::Finish);
  }

 private:
  void OnStart() override {
    MyUtilClass::SetSortingLayerToBody(Whale, SortingLayer::DownRacon);
    MyUtilClass::SetSortingLayerToBody(Tolbo, SortingLayer::Tumka);
    Whale->Play("ilend");
    Run(Plot());
  }

  Routine Plot() {
    co_await Seconds(0.3F);
    Voice("tb-23").Play();
    Tolbo->SetTrigger("panic");
    co_await Seconds(Tolbo->ClipLength("panic"));
    Tolbo->SetTrigger("sit");
    const auto camera = Camera::Main()->object().Get<Animator>();
    camera->SetEnabled(true);
    co_await Seconds(camera->ClipLength("to_flag6"));
    co_await Sneeze();
    co_await Introductions();
    co_await Ponder();
    co_await Bargain();
    Whale->SetTrigger("fontan");
    // The jet has been on since Sneeze; it goes off here so that MagicFountain turns it on afresh.
    Jet()->SetActive(false);
    MagicFountain();
    co_await Seconds(5);
    Finish();
  }

  Routine Sneeze() {
    Whale->SetTrigger("sneeze");
    co_await Seconds(7);
    co_await SayWhole(Voice("md-1"));
    Bung->SetEnabled(true);
    Jet()->SetActive(true);
    co_await Seconds(Bung->ClipLength("bung_out"));
    // The animator is stopped first, or it could go on writing the pose that the scale and gravity
    // are about to change.
    Bung->SetEnabled(false);
    MyUtilClass::SetSortingLayerToBody(Bung, SortingLayer::Default);
    Bung->object().SetLocalScale(Vec3(0.1F, 0.1F, 1));
    Bung->object().Get<PhysicsBody>()->gravityScale = 1;
    co_await Seconds(2);
  }

  Routine Introductions() {
    co_await SaySeated(Voice("tb-24"));
    co_await Reply(Voice("md-2"));
    if (!InPolish()) {
      Tolbo->SetTrigger("sitTalk");
      co_await SayWhole(Voice("tb-23"));
    }
    co_await SaySeated(Voice("tb-25"));
    co_await Reply(Voice("md-3"));
    co_await SaySeated(Voice("tb-26"));
    // From this line on the whale's Polish numbers run one ahead, md-4 being md-5. The pause is 0,
    // so Ponder starts as his voice ends.
    co_await Speak(Whale, "speak", Voice("md-4").Polish("md-5"), "idle", 0);
  }

  Routine Ponder() {
    const auto walk = Tolbo->object().Get<TolboWalk>();
    // Go has to be on before EnterPoint, whose loop ends at once when it finds it off.
    walk->Go = true;
    Tolbo->SetTrigger("walkTalk");
    walk->EnterPoint();
    co_await SayWhole(Voice("tb-27"));
    // This does not halt her: the round under way is walked to its end. With a leg of 1 second at
    // most 2 seconds remain, which the fixed 2.5 cover; a longer leg needs a longer wait.
    walk->Go = false;
    co_await Seconds(2.5F);
  }

  Routine Bargain() {
    co_await Reply(Voice("md-5").Polish("md-6"));
    co_await SayStanding("talk2", Voice("tb-28"));
    co_await Reply(Voice("md-6").Polish("md-7"));
    co_await SayStanding("talk1", Voice("tb-29"));
    co_await Reply(Voice("md-7").Polish("md-8"));
    co_await SayStanding("talk2", Voice("tb-30"));
    co_await Reply(Voice("md-8").Polish("md-9"));
    co_await SayStanding("talk1", Voice("tb-31"));
    Whale->SetTrigger("speak");
    co_await SayWhole(Voice("md-9").Polish("md-10"));
  }

  Routine SaySeated(const Line& line) { return Speak(Tolbo, "sitTalk", line, "sit", DialogDelay); }
  Routine SayStanding(const char* manner, const Line& line) {
    return Speak(Tolbo, manner, line, "toIdle", DialogDelay);
  }
  Routine Reply(const Line& line) { return Speak(Whale, "speak", line, "idle", DialogDelay); }

  // The line is taken by value, so the coroutine keeps its own copy across its waits. The three
  // wrappers above are plain functions that call it at once, and may take references.
  static Routine Speak(Handle<Animator> speaker, const char* begin, Line line, const char* end, float pause) {
    speaker->SetTrigger(begin);
    co_await SayWhole(line);
    speaker->SetTrigger(end);
    co_await Seconds(pause);
  }

  void MagicFountain() {
    Jet()->SetActive(true);
    Sponge->SetTrigger("appear");
    Sponge->SetEnabled(true);
  }

  Handle<Object> Jet() const { return Whale->object().child(0); }
  void Finish() { SwitchTo(Scenes::MapScene); }

  Handle<Animator> Tolbo, Whale, Sponge, Bung;
  float DialogDelay = 0;
};

REGISTER_COMPONENT_AS(Scene26, "scenes.Scene26.Scene26");

}  // namespace scenes::Scene26
