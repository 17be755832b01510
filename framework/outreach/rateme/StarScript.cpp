/*
 * Shares one event among the stars of a row. Pressing a star raises it with the star's x, and each
 * enabled star, the pressed one included, compares that x with its own to light or dim itself.
 */
#include "framework/outreach/rateme/StarScript.h"

#include "engine/core/Service.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kDimAlpha = 100.F / 255;

struct StarClicked : Event<bool, float> {};

}  // namespace

REGISTER_COMPONENT(StarScript);

void StarScript::Describe(Schema<StarScript>& schema) { schema.Field("positive", &StarScript::positive); }

Event<bool, float>& StarScript::OnStarClicked() { return Service<StarClicked>(); }

void StarScript::OnEnable() {
  Light(false);
  OnStarClicked().Add({this, &StarScript::CheckIfActive});
}

void StarScript::OnDisable() { OnStarClicked().Remove({this, &StarScript::CheckIfActive}); }
void StarScript::OnPointerDown(const UiPointer&) { OnStarClicked().Raise(positive, object().position().x); }

// With stars at 10, 20 and 30, pressing 20 lights the first two.
void StarScript::CheckIfActive(bool, float x) { Light(x >= object().position().x); }
void StarScript::Light(bool lit) const { object().Get<Image>()->color.a = lit ? 1 : kDimAlpha; }
