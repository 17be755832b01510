#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Shows the stored number of coins.
class CoinsPanel : public Component {
 public:
  static void Describe(Schema<CoinsPanel>& schema);

  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  /// Counts one more coin, whatever `newValue` is. The text comes out mirrored, for a panel that faces left.
  void UpdateCoinsText(int newValue, bool useTween);
  void StartCoinsScaleAnimation(bool loop);
  void StopCoinsScaleAnimation();

  Handle<Image> CoinsImage() const { return _coinsImage; }

 private:
  Handle<Text> _coinsText;
  Handle<Image> _coinsImage;
  Tween _coinsTextAnimTween;
};
