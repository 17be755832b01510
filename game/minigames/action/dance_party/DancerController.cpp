/*
 * Runs a dancer through its states: Dance takes it from waiting to playing, OnUpdate counts the
 * dance down, and Warn puts it back to waiting while the bar shakes. A tap during the shake starts
 * a fresh dance; otherwise Wait darkens the dancer and stops its fans. Finish ends the cycle,
 * since Dance acts only on a waiting dancer.
 */
#include "game/minigames/action/dance_party/DancerController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Motions.h"
#include "game/minigames/action/dance_party/Darkener.h"
#include "game/minigames/action/dance_party/FanController.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/Karvel/PlayerController.h"

namespace DanceParty {
namespace {

// Equals the sum of the seconds in kShake, so the dancer goes dark just as the bar comes to rest.
// Change the two together.
constexpr float kWarningSeconds = 3;

/// Each swing of the shaken bar: an angle in degrees and its seconds, dying away over three seconds.
struct Swing {
  float angle, seconds;
};
constexpr Swing kShake[] = {{45, 0.25F}, {-45, 0.5F}, {35, 0.45F}, {-35, 0.4F}, {25, 0.35F}, {-25, 0.3F},
                            {15, 0.25F}, {-15, 0.2F}, {5, 0.15F},  {-5, 0.1F},  {0, 0.05F}};

}  // namespace

void DancerController::Describe(Schema<DancerController>& schema) {
  using Self = DancerController;
  schema.Field("defaultTime", &Self::defaultTime)
      .Field("fans", &Self::fans)
      .Field("indicator", &Self::indicator)
      .Field("filling", &Self::filling)
      .Field("exclamationPoint", &Self::exclamationPoint)
      .Field("whitePirate", &Self::whitePirate);
}

void DancerController::Dance() {
  if (state != State::waiting) return;
  // Without this, a warning still under way would reach its Wait and cut the new dance short.
  StopWarning();
  PickDance();
  state = State::playing;
  _timerEnabled = true;
  _timeElapsed = defaultTime;
  // The shade grows from no height to full over defaultTime, in step with _timeElapsed: with 10
  // seconds it is half up after 5. The colours are set again because Wait leaves both sprites
  // transparent.
  filling->object().SetLocalScale({1, 0, 1});
  indicator->color = Color::White();
  filling->color = Color::Black();
  exclamationPoint->SetActive(false);
  Scale(filling->object(), Vec3(1), defaultTime).Eased(Ease::Linear);
  for (const Handle<FanController>& fan : fans) fan->StartCheer();
  object().Get<Darkener>()->Undarken();
  Sound("sparkle").Play();  // The tap's answer, with the light.
}

void DancerController::PickDance() const {
  if (whitePirate) {
    object().GetBeneath<Animator>()->SetInt("DanceType", Random::Int(1, 8));
    return;
  }
  const Handle<Animator> animator = object().Get<PlayerController>()->animPlayer;
  animator->SetInt("DanceType", Random::Int(0, 9));
  animator->SetInt("IdleType", 3);
}

void DancerController::OnUpdate() {
  if (!_timerEnabled) return;
  _timeElapsed -= Time::Delta();
  if (_timeElapsed >= 0) return;
  // Cleared first, so that one dance starts one warning.
  _timerEnabled = false;
  _warnCoroutine = Run(Warn());
}

Routine DancerController::Warn() {
  Shake();
  state = State::waiting;  // So a tap now carries the dance on.
  co_await Seconds(kWarningSeconds);
  Wait();
}

void DancerController::Shake() {
  const Sequence shake;
  for (const Swing& swing : kShake) {
    shake.Append(RotateLocal(indicator->object(), {0, 0, swing.angle}, swing.seconds).Eased(Ease::InOutCirc));
  }
  _sequence = shake;
}

void DancerController::StopWarning() {
  if (_sequence.active()) {
    _sequence.Kill();
    // A shake killed midway leaves the bar tilted, so it is turned upright from wherever it
    // stopped.
    RotateLocal(indicator->object(), Vec3(0), 0.1F).Eased(Ease::InOutCirc);
  }
  _warnCoroutine.Stop();
}

void DancerController::Wait() {
  if (whitePirate) {
    object().GetBeneath<Animator>()->SetInt("DanceType", 0);
  } else {
    const Handle<Animator> animator = object().Get<PlayerController>()->animPlayer;
    animator->SetInt("DanceType", 0);
    animator->SetInt("IdleType", 0);
  }
  // Matters when Finish cuts a dance short: a countdown left running would start a warning later.
  _timerEnabled = false;
  indicator->color = indicator->color.WithAlpha(0);
  filling->color = filling->color.WithAlpha(0);
  state = State::waiting;
  for (const Handle<FanController>& fan : fans) fan->StopCheer();
  object().Get<Darkener>()->Darken();
}

void DancerController::Finish() {
  // A warning under way would otherwise wake it again.
  StopWarning();
  Wait();
  // Has to come after Wait, which sets the state to waiting and would let a tap start the dancer
  // again.
  state = State::finished;
  // Its hit area, which reaches far, would take taps from the last panel's button.
  if (const auto touchable = object().Get<Collider>()) touchable->SetEnabled(false);
}

REGISTER_COMPONENT(DancerController);

}  // namespace DanceParty
