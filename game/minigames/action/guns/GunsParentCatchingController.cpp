/*
 * Dresses the guns and keeps the list from which the hint is drawn. FoundGun takes a gun off it,
 * raises currentFound and kills the hint; Helpers compares that count with the one it noted when
 * its window opened, and so learns of a find without being called.
 */
#include "game/minigames/action/guns/GunsParentCatchingController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Motions.h"

REGISTER_COMPONENT(GunsParentCatchingController);

namespace {

constexpr float kHintAfter = 4;
constexpr Color kGrey{0.5F, 0.5F, 0.5F};

}  // namespace

void GunsParentCatchingController::Describe(Schema<GunsParentCatchingController>& schema) {
  using Self = GunsParentCatchingController;
  schema.Field("target", &Self::target)
      .Field("sprites", &Self::sprites)
      .Field("colorPulseDuration", &Self::colorPulseDuration)
      .Field("guns", &Self::guns)
      .Field("addScale", &Self::addScale);
}

void GunsParentCatchingController::SetRandomChildProperties(Handle<Object> gun) {
  gun->SetLocalScale(Vec3(Random::Range(0.65F, 1)));
  const Handle<SpriteRenderer> look = gun->Get<SpriteRenderer>();
  look->sprite = Random::Pick(sprites);
  // The random delay of up to two seconds keeps the guns from glimmering in step.
  Tint(look, kGrey, colorPulseDuration)
      .Eased(Ease::Linear)
      .Looped(Tween::kForever, LoopKind::ToAndFro)
      .Delayed(Random::Range(0, 2));
}

void GunsParentCatchingController::FoundGun(Handle<Object> gun) {
  if (std::erase(guns, gun) == 0) return;
  ++currentFound;
  StopHint();
}

void GunsParentCatchingController::StopHint() {
  hint.Kill();
  tmpGun = nullptr;
}

// A window of four seconds opens, and opens again after every find; one that closes without a find moves the hint on.
Routine GunsParentCatchingController::Helpers() {
  co_await NextFrame();
  while (!guns.empty()) {
    const double deadline = Time::Now() + kHintAfter;
    const int tmpCurrentFound = currentFound;
    while (currentFound == tmpCurrentFound && Time::Now() < deadline) co_await NextFrame();
    if (currentFound != tmpCurrentFound || guns.empty()) continue;
    // There is one handle for the hint. The old swell loops for ever, so it has to be killed
    // before its handle is written over.
    StopHint();
    tmpGun = Random::Pick(guns);
    // The goal is the present scale plus addScale: with the default, a gun at 0.7 swells to 0.9
    // and back.
    hint = Scale(tmpGun, tmpGun->localScale() + Vec3(addScale), 0.5F).Looped(Tween::kForever, LoopKind::ToAndFro);
  }
}
