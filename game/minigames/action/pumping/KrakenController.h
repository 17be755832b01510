#pragma once

#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"

namespace Torvik {

/// Mary's sewn kraken, whose size follows the bellows' bar: a fifth of its size when empty, three and a half times
/// when the bar is full.
class KrakenController : public Component {
 public:
  static void Describe(Schema<KrakenController>& schema);

  void InflateKraken(float amount) { SizeTo(amount); }
  void DeflateKraken(float amount) { SizeTo(amount); }

  float krakenAmount = kSmallest;  ///< Its size factor now.

  static constexpr float kSmallest = 0.2F, kLargest = 3.5F;

 private:
  void OnStart() override { krakenAmount = kSmallest; }
  void SizeTo(float amount);

  Tween sizing_;
};

}  // namespace Torvik
