/*
 * Brings the ship in, then runs Toss and Quarrel in turn before a last laugh and the change of
 * scene. Toss does not await the fall: OnLanded is called when that move completes, and starts the
 * laugh while Toss is still waiting. The single line laugh_ is played at the landing and at the
 * end, and its length also sets the wait in Toss.
 */
#include "game/story/whale/Voyage.h"
#include "game/toolkit/scenekit/EyesAdjustedExtended.h"

/// The ship reaches the pier, the pirates toss Tumka off it, and Mary laughs at her.
class Scene29 : public Component {
 public:
  static void Describe(Schema<Scene29>& schema) {
    schema.Field("Ship", &Scene29::Ship)
        .Field("PierPoint", &Scene29::PierPoint)
        .Field("Tumka", &Scene29::Tumka)
        .Field("TumkaParent", &Scene29::TumkaParent)
        .Field("_maryAnimator", &Scene29::_maryAnimator)
        .Field("_piratesAnimators", &Scene29::_piratesAnimators)
        .Operation("Finish", &Scene29::Finish);
  }

 private:
  void OnStart() override {
    TumkasEyes()->SetTarget(0);
    TumkasEyes()->LookAtStart();
    // The start follows the ship's scale and the screen: at scale 1 and width 9 it is 6 - 9 = -3.
    Ship->SetX(6 * Ship->localScale().x - MyUtilClass::GetScreenWidth());
    Run(Plot());
  }

  Routine Plot() {
    co_await NextFrame();
    co_await Move(Ship, PierPoint, 3);
    Ship->Get<Animator>()->SetEnabled(true);
    co_await Toss();
    co_await Quarrel();
    TumkasEyes()->LookAtStop();
    Tumka->SetInt("sad", 2);
    _maryAnimator->SetBool("laugh", true);
    co_await SayWhole(laugh_, 0.7F);
    Finish();
  }

  Routine Toss() {
    Tumka->object().SetParent(TumkaParent);
    Trigger(_piratesAnimators, "pirat");
    co_await Seconds(0.2F);
    Tumka->SetBool("fall", true);
    co_await Seconds(0.4F);
    MyUtilClass::SetSortingLayerToBody(Tumka, SortingLayer::Tumka);
    Move(Tumka, TumkaParent, Tumka->ClipLength("fall_1")).OnComplete({this, &Scene29::OnLanded});
    // Counted from the start of the fall, not from the landing. A fall of 0.8 seconds and a laugh
    // of 3 end at 3.8, within the 4 waited; a fall of over 1 second would outlast the margin.
    co_await Seconds(laugh_.Length() + 1);
    _maryAnimator->SetBool("laugh", false);
  }

  void OnLanded() {
    _maryAnimator->SetBool("laugh", true);
    laugh_.Play();
    Tumka->SetBool("fall", false);
    Tumka->SetInt("sad", 2);
    TurnAbout(Tumka);
    TumkasEyes()->SetTarget(1);
  }

  Routine Quarrel() {
    // The Polish numbers shift differently for each speaker, am-22 being am-23 but tb-18 being
    // tb-17, so they are written out in pairs.
    co_await MarySays(Voice("am-22").Polish("am-23"));
    co_await Seconds(0.5F);
    Tumka->SetTrigger("talk2");
    co_await SayWhole(Voice("tb-18").Polish("tb-17"));
    Tumka->SetTrigger("toIdle");
    co_await Seconds(0.5F);
    co_await MarySays(Voice("am-23").Polish("am-24"));
  }

  Routine MarySays(Line line) {
    _maryAnimator->SetBool("talk", true);
    co_await SayWhole(line);
    _maryAnimator->SetBool("talk", false);
  }

  Handle<EyesAdjustedExtended> TumkasEyes() const { return Tumka->object().Get<EyesAdjustedExtended>(); }
  void Finish() { SwitchTo(Scenes::Scene30); }

  Handle<Object> Ship, PierPoint, TumkaParent;
  Handle<Animator> Tumka, _maryAnimator;
  Crowd _piratesAnimators;
  Line laugh_ = Voice("am-5").Polish("am-13");
};

REGISTER_COMPONENT(Scene29);
