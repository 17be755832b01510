/*
 * Plays the scene on two timelines that OnStart sets going together: Plot, a coroutine paced
 * mainly by voice lines and clips, and ServeSoup, a tween sequence paced by fixed seconds. Neither
 * waits for the other, yet both drive `animatorRacoon`, so a change of timing in one has to be
 * checked against the other. Plot alone decides when the scene ends and Scene13 follows.
 */
#include "framework/audio/FXSoundPlayer.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/EyesAdjuster.h"

/// While Tumka tells of it, Mary serves two pirates. Then she puts the cauldron down and talks them round.
class Scene12Behaviour : public Component {
 public:
  static void Describe(Schema<Scene12Behaviour>& schema) {
    schema.Field("animatorRacoon", &Scene12Behaviour::animatorRacoon)
        .Field("enot", &Scene12Behaviour::enot)
        .Field("pirates", &Scene12Behaviour::pirates)
        .Field("faceForLookAtRaccoon", &Scene12Behaviour::faceForLookAtRaccoon)
        .Field("defFaceRacoon", &Scene12Behaviour::defFaceRacoon)
        .Field("eyesAdjuster", &Scene12Behaviour::eyesAdjuster)
        .Field("timeMoveRacoon", &Scene12Behaviour::timeMoveRacoon)
        .Field("pointRacoonWalk", &Scene12Behaviour::pointRacoonWalk)
        .Field("fxPlayer", &Scene12Behaviour::fxPlayer);
  }

 private:
  static constexpr int kFootstep = 0;

  void OnStart() override {
    // Order in the list matters: the second pirate is served first, at 6.5 seconds, and the first
    // one at 14.5. With fewer than two, at() throws. Both animators must be fetched before LookAt
    // and the sequence use them.
    pirat_1 = pirates.at(0)->Get<Animator>();
    pirat_2 = pirates.at(1)->Get<Animator>();
    LookAt(true, pirat_2);
    Run(Plot());
    ServeSoup();
  }

  /// It keeps its own time, so Tumka's line has to last as long.
  void ServeSoup() {
    Walk("Kazanok_walk");
    // The times are seconds from the start of the sequence, not gaps between steps. The first walk
    // fills 0 to 4 and the second 10.5 to 12.5, and a Halt falls on the end of each, so changing a
    // move's length means shifting its Halt too. The last call, at 14.5, also sets when OnComplete
    // comes.
    Sequence()
        .Insert(0, MoveLocalX(enot, -2.31F, 4).Eased(Ease::Linear))
        .InsertCall(4, {this, [this] { Halt("Kazanok_1"); }})
        .InsertCall(6.5F, {this, [this] { LetEat(pirat_2); }})
        .InsertCall(10.5F, {this, [this] { FaceLeft(enot); }})
        .Insert(10.5F, MoveX(enot, -3.3F, 2).Eased(Ease::Linear))
        .InsertCall(10.6F, {this, [this] { Walk("Kazanok_walk"); }})
        .InsertCall(10.6F, {this, [this] { LookAt(true, pirat_1); }})
        .InsertCall(12.5F, {this, [this] { Halt("Kazanok_1"); }})
        .InsertCall(14.5F, {this, [this] { LetEat(pirat_1); }})
        .OnComplete({this, [this] { Run(LookAround(eyesAdjuster, pirates)); }});
  }

  Routine Plot() {
    co_await Say(Sound("tb-11"));
    co_await NextFrame();
    animatorRacoon->Play("kotelDown");
    // Gives the animator a frame to enter "kotelDown"; asked at once, it could still report the
    // clip before.
    co_await NextFrame();
    co_await CurrentAnimation(animatorRacoon);

    Walk("walk_talk_footOUT");
    // Loops for ever, `timeMoveRacoon` seconds out and as long back, so it must be killed when the
    // line is over, or she would go on sliding in her idle pose.
    const Tween pacing = FollowPath(animatorRacoon, {pointRacoonWalk}, timeMoveRacoon,
                                    {.shape = PathShape::Straight, .facing = PathFacing::LeftOrRight})
                             .Eased(Ease::Linear)
                             .Looped(Tween::kForever, LoopKind::ToAndFro);
    co_await Say(Sound("am-1"));
    pacing.Kill();
    Halt("idle");
    co_await Seconds(1);

    pirat_1->SetBool("isEnd", true);
    pirat_2->SetBool("isEnd", true);
    co_await Seconds(3);
    SwitchTo(Scenes::Scene13);
  }

  /// Mary follows the target with her eyes, or stops looking and wears her usual face.
  void LookAt(bool isLookAt, Handle<Object> target) {
    // The two sets of face parts are switched in opposite directions, so that one face does not
    // show on top of the other. When looking stops, `target` is ignored and the adjuster keeps the
    // one it had.
    for (const auto& part : faceForLookAtRaccoon) part->SetActive(isLookAt);
    for (const auto& part : defFaceRacoon) part->SetActive(!isLookAt);
    if (isLookAt) eyesAdjuster->SetTarget(target);
  }

  // Halt stops the same sound slot, so each Walk needs a Halt after it.
  void Walk(std::string_view state) {
    animatorRacoon->Play(state);
    fxPlayer->PlayWithDelay(kFootstep, 0.25F);
  }

  void Halt(std::string_view state) {
    animatorRacoon->Play(state);
    fxPlayer->StopSound(kFootstep);
  }

  void LetEat(Handle<Animator> pirate) {
    pirate->Play("Pirat_2");
    animatorRacoon->Play("Kazanok_3");
  }

  Handle<Animator> animatorRacoon, pirat_1, pirat_2;
  Handle<Object> enot, pointRacoonWalk;
  std::vector<Handle<Object>> pirates, faceForLookAtRaccoon, defFaceRacoon;
  Handle<EyesAdjuster> eyesAdjuster;
  Handle<FXSoundPlayer> fxPlayer;
  float timeMoveRacoon = 0;  ///< Seconds each way.
};

REGISTER_COMPONENT(Scene12Behaviour);
