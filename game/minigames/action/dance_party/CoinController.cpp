#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Motions.h"

namespace DanceParty {

/// A thrown coin, which shines up, floats upward with a wobble, fades and is gone.
class CoinController : public Component {
 public:
  static void Describe(Schema<CoinController>& schema) {
    schema.Field("frequency", &CoinController::frequency).Field("magnitude", &CoinController::magnitude);
  }

 private:
  void OnStart() override {
    _coinImage = object().GetBeneath<SpriteRenderer>();
    object().SetLocalScale(object().localScale() * Random::Range(0.8F, 1.2F));
    _speed = Random::Range(1, 3);
    axis = {1, 0, 0};
    Run(Live());
  }

  // Near the top it slows to a stop, below the counter and the pause button, and fades there.
  void OnUpdate() override {
    const float slowing = std::clamp(RoomBelowTheTop() / kSlowing, 0.F, 1.F);
    object().SetLocalPosition(object().localPosition() + Vec3(0, _speed * slowing * Time::Delta(), 0));
    // About the coin's own place: added up frame by frame, the wobble would fling the picture far aside.
    _coinImage->object().SetLocalPosition(axis * std::sin(static_cast<float>(Time::Now()) * frequency) * magnitude);
  }

  Routine Live() {
    co_await Tint(_coinImage, Color::White(), 0.7F);
    const double fadeAt = Time::Now() + Random::Range(1.5F, 3);
    co_await Until([this, fadeAt] { return Time::Reached(Time::Now(), fadeAt) || NearTheTop(); });
    // One that has risen far fades quickly, before it reaches the counter and the pause button.
    const float fading = NearTheTop() ? kQuickFade : kFade;
    Tint(_coinImage, Color::Clear(), fading);
    co_await Seconds(fading);
    object().Destroy();
  }

  bool NearTheTop() const { return RoomBelowTheTop() < kSlowing; }

  /// How far the picture may still rise, as a share of the screen's height.
  float RoomBelowTheTop() const {
    constexpr float kHighest = 0.3F;  // Of the screen's height from the top.
    const Rect view = Camera::Main()->View();
    return (view.max.y - _coinImage->object().position().y) / view.size().y - kHighest;
  }

  static constexpr float kFade = 0.7F, kQuickFade = 0.3F, kSlowing = 0.1F;

  Handle<SpriteRenderer> _coinImage;
  float _speed = 0;  ///< Upward, in units a second.
  float frequency = 20;
  float magnitude = 0.5F;
  Vec3 axis;  ///< Of the wobble.
};

REGISTER_COMPONENT(CoinController);

}  // namespace DanceParty
