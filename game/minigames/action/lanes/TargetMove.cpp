/*
 * Gives a floating thing a spin, a bob or both, as its two flags say. The motions start when it is
 * enabled and pause when it is disabled; the spin is kept for the next time, while the bob is
 * built afresh.
 */
#include "engine/core/Log.h"
#include "engine/tween/Motions.h"

namespace Lanes {

/// Lets a floating thing bob on the swell or spin as it comes.
class TargetMove : public Component {
 public:
  static void Describe(Schema<TargetMove>& schema) {
    schema.Field("isMove", &TargetMove::isMove).Field("isRotation", &TargetMove::isRotation);
  }

 private:
  void OnStart() override { Log::Info("Start"); }

  void OnEnable() override {
    if (isRotation) {
      // A spin that is still active is resumed, so that a second one is not laid over it.
      if (!tweeRotation.active()) {
        tweeRotation = Rotate(object(), {0, 0, 360}, 2, Turning::Full).Eased(Ease::Linear).Looped(Tween::kForever);
      }
      tweeRotation.Play();
    }
    if (isMove) moveVertical = Bob();
  }

  void OnDisable() override {
    tweeRotation.Pause();
    moveVertical.Pause();
  }

  /// From the height that it has now.
  Tween Bob() {
    const float y = object().localPosition().y;
    const Handle<Object> self(object());
    // One round takes 1 + 1 + 0.5 + 0.5 = 3 seconds and ends at its starting height, so the 100
    // rounds last 300 seconds without drifting.
    return Sequence()
        .Append(MoveLocalY(self, y + 1, 1).Eased(Ease::Linear))
        .Append(MoveLocalY(self, y, 1).Eased(Ease::Linear))
        .Append(MoveLocalY(self, y - 0.5F, 0.5F).Eased(Ease::Linear))
        .Append(MoveLocalY(self, y, 0.5F).Eased(Ease::Linear))
        .Looped(100);
  }

  bool isMove = false, isRotation = false;
  Tween tweeRotation, moveVertical;
};

REGISTER_COMPONENT(TargetMove);

}  // namespace Lanes
