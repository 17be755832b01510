#include "game/minigames/action/pumping/KrakenController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/tween/Motions.h"

namespace Torvik {
namespace {

constexpr float kSizingSeconds = 0.1F;

/// Limp and creased, filling out, or taut: the picture's stage for a size factor.
int PuffFor(float size) {
  if (size < 0.8F) return 0;
  return size < 2 ? 1 : 2;
}

}  // namespace

void KrakenController::Describe(Schema<KrakenController>& /*schema*/) {}

void KrakenController::SizeTo(float amount) {
  krakenAmount = std::clamp(amount * kLargest / 100, kSmallest, kLargest);
  sizing_.Kill();
  // Depth keeps 1: a flat scale would leave the riders' places on it without a way back from the world.
  sizing_ = Scale(&object(), Vec3(krakenAmount, krakenAmount, 1), kSizingSeconds);
  if (const Handle<Animator> look = object().GetBeneath<Animator>()) look->SetInt("Puff", PuffFor(krakenAmount));
}

REGISTER_COMPONENT(KrakenController);

}  // namespace Torvik
