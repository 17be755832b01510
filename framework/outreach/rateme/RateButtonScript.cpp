/*
 * Passes clicks on the button to a shared event that RateMeModule listens to. Unless ignoreStars
 * is set, enabling the component turns the button off, and the first star event turns it back on.
 */
#include "framework/outreach/rateme/RateButtonScript.h"

#include "engine/core/Service.h"
#include "engine/ui/Button.h"
#include "framework/outreach/rateme/RateMeModule.h"
#include "framework/outreach/rateme/StarScript.h"

namespace {

struct RateClicked : Event<> {};

}  // namespace

REGISTER_COMPONENT(RateButtonScript);

void RateButtonScript::Describe(Schema<RateButtonScript>& schema) {
  schema.Field("ignoreStars", &RateButtonScript::ignoreStars).Field("animator", &RateButtonScript::animator);
}

Event<>& RateButtonScript::OnRateClicked() { return Service<RateClicked>(); }

void RateButtonScript::OnCreate() { object().Get<Button>()->clicked.Add({this, &RateButtonScript::OnClick}); }

void RateButtonScript::OnEnable() {
  if (ignoreStars) return;
  SetWorking(false);
  StarScript::OnStarClicked().Add({this, &RateButtonScript::OnStar});
}

// Runs with ignoreStars too, although nothing was added then.
void RateButtonScript::OnDisable() { StarScript::OnStarClicked().Remove({this, &RateButtonScript::OnStar}); }

void RateButtonScript::SetWorking(bool working) const {
  object().Get<Button>()->interactable = working;
  if (animator) animator->SetEnabled(working);
}

void RateButtonScript::OnClick() const {
  // Must come before the event, whose handler reads the flag to choose the counter.
  if (ignoreStars) RateMeModule::SetPositive(true);
  OnRateClicked().Raise();
}
