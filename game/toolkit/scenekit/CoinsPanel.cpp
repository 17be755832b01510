/*
 * Keeps the coin count in the store, shows it as text and punches the text's scale.
 */
#include "game/toolkit/scenekit/CoinsPanel.h"

#include "engine/device/Store.h"
#include "engine/tween/Motions.h"

REGISTER_COMPONENT(CoinsPanel);

namespace {

constexpr const char* kCoinsKey = "CurrentCoins";

}  // namespace

void CoinsPanel::Describe(Schema<CoinsPanel>& schema) {
  schema.Field("_coinsText", &CoinsPanel::_coinsText).Field("_coinsImage", &CoinsPanel::_coinsImage);
}

void CoinsPanel::UpdateCoinsText(int /*newValue*/, bool useTween) {
  if (useTween) StartCoinsScaleAnimation(false);
  const int coins = Store::GetInt(kCoinsKey) + 1;
  Store::Set(kCoinsKey, coins);
  _coinsText->text = std::to_string(coins);
  // Comes after the animation call, because stopping an earlier punch sets the scale to 1 and
  // would undo the mirroring.
  _coinsText->object().SetLocalScale(Vec3(-1, 1, 1));
}

void CoinsPanel::StartCoinsScaleAnimation(bool loop) {
  StopCoinsScaleAnimation();
  _coinsTextAnimTween =
      PunchScale(_coinsText, Vec3(0.3F), 0.4F, {.vibrato = 1}).Eased(Ease::OutCubic).Looped(loop ? Tween::kForever : 1);
}

void CoinsPanel::StopCoinsScaleAnimation() {
  // With no punch running the scale is left alone, mirrored or not.
  if (!_coinsTextAnimTween.active()) return;
  _coinsTextAnimTween.Kill();
  _coinsText->object().SetLocalScale(1);
}
