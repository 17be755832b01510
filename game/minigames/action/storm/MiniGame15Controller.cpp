/*
 * Keeps the health, the clock and the speech of the storm game. TimeToEndLevel moves on when the
 * time is up, CheckEndGame starts GameEnd when the health is gone, and a game that is lost first
 * does not also move on. Changes to curHealth count at once, while the slider glides after it.
 * SayPhrase lets one announcement through at a time by remembering when it will end.
 */
#include "game/minigames/action/storm/MiniGame15Controller.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioControllerBase.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/Constants.h"

namespace minigame15 {

void MiniGame15Controller::Describe(Schema<MiniGame15Controller>& schema) {
  schema.Field("timePerLevel", &MiniGame15Controller::timePerLevel)
      .Field("addHealth", &MiniGame15Controller::addHealth)
      .Field("subHealth", &MiniGame15Controller::subHealth)
      .Field("maxHealth", &MiniGame15Controller::maxHealth)
      .Field("healthSlider", &MiniGame15Controller::healthSlider)
      .Field("seaAnimator", &MiniGame15Controller::seaAnimator)
      .Field("minTimeWindDelay", &MiniGame15Controller::minTimeWindDelay)
      .Field("maxTimeWindDelay", &MiniGame15Controller::maxTimeWindDelay)
      .Field("minLightningDelay", &MiniGame15Controller::minLightningDelay)
      .Field("maxLightningDelay", &MiniGame15Controller::maxLightningDelay)
      .Field("minDelayGarbageMove", &MiniGame15Controller::minDelayGarbageMove)
      .Field("maxDelayGarbageMove", &MiniGame15Controller::maxDelayGarbageMove)
      .Field("timeRepairerReload", &MiniGame15Controller::timeRepairerReload)
      .Field("timeRepairing", &MiniGame15Controller::timeRepairing);
}

Handle<MiniGame15Controller> MiniGame15Controller::instance() { return World::Find<MiniGame15Controller>(); }

void MiniGame15Controller::OnCreate() { isEASY = EasyMode(); }

void MiniGame15Controller::OnStart() {
  isEND = false;
  tipsPhrase = isEASY ? Sound("tb-89").Polish("tb-157") : Sound("tb-90").Polish("tb-158");
  curHealth = maxHealth;
  healthSlider->SetValue(static_cast<float>(curHealth));
  Run(TimeToEndLevel());
  seaAnimator->SetBool("SeaMoveingBool_1", true);
}

void MiniGame15Controller::OnUpdate() {
  const auto health = static_cast<float>(curHealth);
  if (healthSlider->value() == health) return;
  healthSlider->SetValue(std::lerp(healthSlider->value(), health, 2 * Time::Delta()));
  // The lerp covers a share of what is left each frame and would only creep closer, so the last
  // third of a point is skipped and the early return above applies again.
  if (std::abs(healthSlider->value() - health) < 1.F / 3) healthSlider->SetValue(health);
}

void MiniGame15Controller::OnDestroy() { AudioControllerBase::Release(true); }

Routine MiniGame15Controller::TimeToEndLevel() {
  for (float time = 0; time <= timePerLevel; time += Time::Delta()) co_await NextFrame();
  // A game lost in its last seconds is ending already.
  if (!CheckEndGame()) SwitchTo(Scenes::Scene60);
}

void MiniGame15Controller::SayPhrase(const Line& phrase) {
  // A phrase that comes during another, or after the loss, is dropped, not queued, and uses up no
  // tip.
  if (isEND || Time::Now() <= endPhraseTime) return;
  const bool withTip = tipsCount > 0;
  if (withTip) --tipsCount;
  // Every effect gives way to the announcement, the storm itself included, which does not come back.
  AudioControllerBase::Release(true);
  // With a phrase of 2 seconds and a tip of 3, further phrases are refused for 5 seconds.
  endPhraseTime = Time::Now() + phrase.Length() + (withTip ? tipsPhrase->Length() : 0);
  Run(SayPhraseOrder(phrase, withTip));
}

// The phrase is taken by value, because the routine outlives the call that started it and a
// reference could dangle.
Routine MiniGame15Controller::SayPhraseOrder(Line phrase, bool withTip) {
  co_await SayWhole(phrase);
  if (withTip) co_await SayWhole(*tipsPhrase);
}

void MiniGame15Controller::AddHealth() {
  // With 95 of 100 and 10 to add, the result is 100. After a loss nothing is added, so the health
  // cannot climb above zero while GameEnd speaks.
  if (!isEND) curHealth = std::min(maxHealth, curHealth + addHealth);
}

void MiniGame15Controller::SubmitHealth() {
  if (isEND) return;
  curHealth -= subHealth;
  CheckEndGame();
}

bool MiniGame15Controller::CheckEndGame() {
  if (curHealth > 0) return false;
  if (!isEND) {
    // Set before GameEnd runs, so that a later check, such as the one when the time is up, does
    // not start it twice.
    isEND = true;
    Run(GameEnd());
  }
  return true;
}

Routine MiniGame15Controller::GameEnd() {
  AudioControllerBase::Release(true);
  co_await SayWhole(Sound("tb-88").Polish("tb-156"));
  SwitchTo(Scenes::mini_game15);
}

REGISTER_COMPONENT(MiniGame15Controller);

}  // namespace minigame15
