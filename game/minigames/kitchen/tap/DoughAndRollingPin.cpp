/*
 * Adds a sound and a spoken tip to DoughStation's strokes, and lets a tap on the cutting board
 * count too.
 */
#include "game/minigames/kitchen/tap/DoughStation.h"

/// Rolls the dough flat.
class DoughAndRollingPin : public DoughStation {
 public:
  static void Describe(Schema<DoughAndRollingPin>& schema) {
    schema.Extends<DoughStation>()
        .Field("doughRollingPinAnim", &DoughAndRollingPin::strokes)
        .Field("soundFx", &DoughAndRollingPin::soundFx);
  }

 private:
  bool TakesTap(const Gesture& tap) const override { return tap.IsOn(object()) || tap.IsOnTag("CuttingBoard"); }

  void OnStrokeBegun() override {
    if (!soundFx.empty()) Sound(soundFx).Play();
  }

  void OnMoreWanted() override {
    // The old loop is stopped first, or the tips of successive strokes would overlap.
    tip.Stop();
    tip = Run(Tip());
  }

  Routine Tip() {
    co_await Seconds(3);
    while (true) co_await Seconds(Talk(HintLine()) + 4);
  }

  std::string soundFx;
  RoutineHandle tip;
};

REGISTER_COMPONENT(DoughAndRollingPin);
