/*
 * Turns taps on the bellows into rising bars and passes the active bar's value on as the kraken's
 * size. OnPointerUp adds taps and OnUpdate drains the bars, both only while Minigame25Controller
 * allows it. The inherited bars answer through the OnStep, OnFull and OnBack overrides, which
 * change the pace and call pirates up or send them down.
 */
#include "game/minigames/action/pumping/MexaController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/minigames/action/pumping/KrakenController.h"
#include "game/minigames/action/pumping/Minigame25Controller.h"
#include "game/minigames/action/pumping/PirateController.h"
#include "game/story/steps/Steps.h"

namespace Torvik {
namespace {

/// What a tap adds, and how fast the bellows work, on each bar.
struct Pace {
  float step, speed;
};
// Indexed by state - 1: MexaStates(2) takes a step of 2.5 and a speed of 0.8. Later bars gain less
// per tap while the bellows beat faster.
constexpr Pace kPaces[] = {{3, 0.6F}, {2.5F, 0.8F}, {2, 1.2F}};

constexpr float kJumpAfterFirstTap = 0.25F;
constexpr float kJumpSeconds = 0.6F;
constexpr float kPaceWhileJumping = 0.1F;

}  // namespace

void MexaController::Describe(Schema<MexaController>& schema) {
  using Self = MexaController;
  schema.Extends<PumpingBars>()
      .Field("mexaAnimator", &Self::mexaAnimator)
      .Field("pc", &Self::pc)
      .Field("kc", &Self::kc)
      .Field("puff", &Self::puff)
      .Field("hint", &Self::hint)
      .Operation("MexaStates", &Self::MexaStates)
      .Operation("PirateDoJump", &Self::PirateDoJump);
}

void MexaController::OnStart() {
  firstTap = true;
  ResetBars();
  if (pc.size() != 3) Log::Error("{}: the bellows need three pirates, not {}", object().name(), pc.size());
  mexaSpeed = 0;
  mexaAnimator->speed = 0;
  mexaAnimator->Play("meha1", {.at = 0.55F});
}

void MexaController::OnUpdate() {
  if (!Minigame25Controller::Instance()->GetTapAllow()) return;
  Drain(Time::Delta());
  sliderAmount = ActiveBar();
  kc->DeflateKraken(sliderAmount);
}

void MexaController::OnPointerUp(const UiPointer& /*pointer*/) {
  if (!Minigame25Controller::Instance()->GetTapAllow()) return;
  Blow();
  // The first tap opens the game and returns before AddTap, so it adds nothing to a bar itself.
  if (firstTap) return FirstTap();
  AddTap();
  kc->InflateKraken(sliderAmount);
}

void MexaController::Blow() const {
  puff->Play();
  Sound("pump").Play();
}

void MexaController::FirstTap() {
  firstTap = false;
  hint->SetActive(false);
  Minigame25Controller::Instance()->isFirstTapHeppend = true;
  pc.at(0)->PirateActivate();
  sliderState = SliderState::Slider1;
  MexaStates(1);
  CallAfter(kJumpAfterFirstTap, "PirateDoJump");
}

void MexaController::MexaStates(int state) {
  if (state < 1 || state > 3) return;
  stepValue = kPaces[state - 1].step;
  Pace(kPaces[state - 1].speed);
}

void MexaController::Pace(float speed) {
  mexaSpeed = speed;
  mexaAnimator->speed = speed;
}

void MexaController::PirateDoJump() {
  mexaAnimator->speed = kPaceWhileJumping;
  for (const Handle<PirateController>& pirate : pc) pirate->PirateJump();
  // mexaSpeed is read when the call comes, not now, so a change of bar during the hop is kept.
  CallAfter(kJumpSeconds, {this, [this] { mexaAnimator->speed = mexaSpeed; }});
}

void MexaController::OnStep2(float value) {
  sliderAmount = value;
  // PirateActivate ignores calls during a climb, so repeated steps do no harm, and a pirate who
  // was sent down is called up again this way.
  if (!pc.at(1)->IsFollow()) pc.at(1)->PirateActivate();
}

void MexaController::OnStep3(float value) {
  sliderAmount = value;
  if (!pc.at(2)->IsFollow()) pc.at(2)->PirateActivate();
}

void MexaController::OnFull3() {
  // With taps closed first, neither OnPointerUp nor OnUpdate alters the kraken while the end
  // plays.
  Minigame25Controller::Instance()->ChangeTapState(false);
  Minigame25Controller::Instance()->StartCutscene(1);
}

void MexaController::OnBack2() {
  pc.at(1)->PirateDeactiate();
  MexaStates(1);
}

void MexaController::OnBack3() {
  pc.at(2)->PirateDeactiate();
  MexaStates(2);
}

float MexaController::ActiveBar() const {
  switch (sliderState) {
    case SliderState::Slider1:
      return sliderProgress1->value();
    case SliderState::Slider2:
      return sliderProgress2->value();
    case SliderState::Slider3:
      break;
  }
  return sliderProgress3->value();
}

REGISTER_COMPONENT(MexaController);

}  // namespace Torvik
