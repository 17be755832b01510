/*
 * Runs two routines side by side from the start, one for the pirates' ambush and one for Tumka's
 * run, her capture and Mary's walk. They never wait for each other and meet only through their
 * timings, so a change to a duration in one must be matched in the other. The second routine also
 * ends the scene, after Mary has walked out.
 */
#include "engine/physics/PhysicsBody.h"
#include "framework/audio/FXSoundPlayer.h"
#include "game/story/steps/Steps.h"

/// Two pirates net the running Tumka and carry her off. Mary follows with the pie.
class Scene21Behaviour : public Component {
 public:
  static void Describe(Schema<Scene21Behaviour>& schema) {
    schema.Field("fxPlayer", &Scene21Behaviour::fxPlayer)
        .Field("tumka", &Scene21Behaviour::tumka)
        .Field("raccoon", &Scene21Behaviour::raccoon)
        .Field("pig", &Scene21Behaviour::pig)
        .Field("fox", &Scene21Behaviour::fox)
        .Field("dust", &Scene21Behaviour::dust)
        .Field("pirates", &Scene21Behaviour::pirates)
        .Field("piratesWithTumka", &Scene21Behaviour::piratesWithTumka)
        .Field("points", &Scene21Behaviour::points)
        .Field("jumpPower", &Scene21Behaviour::jumpPower);
  }

 private:
  enum Fx { kScuffle, kSteps };
  enum class PiratesAnimation { idle, walk, jump };

  void OnStart() override {
    Run(Ambush());
    Run(MoveTumka());
  }

  void StartPiratesAnimation(PiratesAnimation choice) {
    // The names are indexed by the enum's value, so both must keep the same order: jump is 2 and
    // picks "with_grid_jump".
    constexpr std::array kStates{"idle", "walk_grid", "with_grid_jump"};
    Play({pig, fox}, kStates.at(static_cast<std::size_t>(choice)));
  }

  Routine Ambush() {
    StartPiratesAnimation(PiratesAnimation::walk);
    co_await MoveX(pirates, 1, 3).Eased(Ease::Linear);
    StartPiratesAnimation(PiratesAnimation::jump);
    co_await Seconds(0.75F);
    // With jumpPower at 5 the impulse is (-3.5, 5), up and to the left.
    pirates->Get<PhysicsBody>()->ApplyImpulse(Vec2(-0.7F, 1) * jumpPower);
    co_await Seconds(0.85F);
    pirates->SetActive(false);
  }

  Routine MoveTumka() {
    tumka->Play("run");
    // The run is not awaited, so the waits below count from its start.
    Sequence()
        .Append(Move(tumka, points.at(0), 2.5F).Eased(Ease::Linear))
        .Append(Move(tumka, points.at(1), 2.75F).Eased(Ease::Linear))
        .AppendCall({this, [this] { tumka->Play("idle"); }});
    // The dust rises at 4.05 seconds, while Tumka is still on her second leg, which ends at 5.25.
    // Ambush hides the pirates at 3 + 0.75 + 0.85 = 4.6, when the dust is already up, and the
    // group that carries her appears at 7.3.
    co_await Seconds(4.05F);

    const auto cloud = dust->child(0)->Get<Animator>();
    dust->SetActive(true);
    cloud->speed = 2;
    fxPlayer->PlaySound(kScuffle, true);
    co_await Seconds(0.75F);
    cloud->speed = 1.2F;
    co_await Seconds(2.5F);

    cloud->Play("dust_3");
    tumka->object().SetActive(false);
    piratesWithTumka->SetActive(true);
    // At the pace of their feet, and out of sight before Mary leaves.
    MoveX(piratesWithTumka, -16, 7.9F).Eased(Ease::Linear);
    fxPlayer->StopSound(kScuffle);
    co_await MoveRaccoon();
  }

  /// Mary comes after them with the pie, stops to gloat, and follows them out.
  Routine MoveRaccoon() {
    co_await WalkRaccoon(points.at(0), 3.5F);
    raccoon->Play("pirog derjit");
    raccoon->SetBool("TalkBool", true);
    co_await Say(Sound("am-7"));
    raccoon->SetBool("TalkBool", false);
    co_await WalkRaccoon(points.at(2), 2.8F);
    SwitchTo(Scenes::Scene22);
  }

  Routine WalkRaccoon(Handle<Object> to, float seconds) {
    fxPlayer->PlayWithDelay(kSteps, 0.3F);
    raccoon->Play("move");
    co_await Move(raccoon, to, seconds).Eased(Ease::Linear);
    fxPlayer->StopSound(kSteps);
  }

  Handle<FXSoundPlayer> fxPlayer;
  Handle<Animator> tumka, raccoon, pig, fox;
  Handle<Object> dust, pirates, piratesWithTumka;
  // Tumka runs to point 0 and then to point 1. Mary stops at point 0 and leaves for point 2, so at
  // least three are needed.
  std::vector<Handle<Object>> points;
  float jumpPower = 5;
};

REGISTER_COMPONENT(Scene21Behaviour);
