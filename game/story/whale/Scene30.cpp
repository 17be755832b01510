/*
 * Sets the ship moving and shrinking, and has Tumka speak meanwhile. Plot is over before the
 * voyage is; the sequence's completion calls Finish.
 */
#include "engine/core/Log.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/EyesAdjuster.h"

/// The ship sails away and grows small while Tumka tells of it.
class Scene30 : public Component {
 public:
  static void Describe(Schema<Scene30>& schema) {
    schema.Field("TumkaAnimator", &Scene30::TumkaAnimator)
        .Field("Ship", &Scene30::Ship)
        .Field("FinishPoint", &Scene30::FinishPoint)
        .Operation("Finish", &Scene30::Finish);
  }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    const Line phrase = Sound("tb-19").Polish("tb-18");
    // For a phrase of 10 seconds the voyage takes 18. It starts at second 1 and ends at 19, while
    // the phrase runs from about 4.3 to 14.3.
    const float voyage = 1.8F * phrase.Length();
    co_await Seconds(1);
    Sequence()
        .Append(Move(Ship, FinishPoint, voyage))
        .Join(Scale(Ship, {-0.2F, 0.2F, 1}, voyage))
        .OnComplete({this, &Scene30::Finish});
    co_await Seconds(phrase.Length() / 3);
    HangHead();
    phrase.Play();
  }

  void HangHead() {
    const auto eyes = TumkaAnimator->object().Get<EyesAdjuster>();
    // Without the component her pose stays as it was, but Plot still plays the phrase.
    if (!eyes) return Log::Info("Scene30: Tumka has no EyesAdjuster");
    eyes->LookAtStop();
    TumkaAnimator->SetInt("sad", 2);
  }

  void Finish() { SwitchTo(Scenes::Scene31); }

  Handle<Animator> TumkaAnimator;
  Handle<Object> Ship, FinishPoint;
};

REGISTER_COMPONENT(Scene30);
