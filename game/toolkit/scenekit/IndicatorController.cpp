/*
 * Moves a bar and its icon in one of two ways: a sequence of tweens built at the start, or the
 * routine `Creep`, which sets their positions in steps. The pause flag is read by `Creep` alone.
 */
#include "game/toolkit/scenekit/IndicatorController.h"

#include "engine/tween/Motions.h"

REGISTER_COMPONENT(IndicatorController);

void IndicatorController::Describe(Schema<IndicatorController>& schema) {
  schema.Field("indicator", &IndicatorController::indicator)
      .Field("icon", &IndicatorController::icon)
      .Field("endProgressPosition", &IndicatorController::endProgressPosition)
      .Field("delta", &IndicatorController::delta)
      .Field("time", &IndicatorController::time)
      .Operation("SetIsPause", &IndicatorController::SetIsPause);
}

void IndicatorController::OnStart() {
  const float end = endProgressPosition->position().x;
  // The bar goes twice as far along x as the icon: with the end at 6, they reach 12 and 6 at the
  // same moment.
  progressSequence = Sequence()
                         .Append(MoveX(indicator, 2 * end, time).Eased(Ease::Linear))
                         .Join(MoveX(icon, end, time).Eased(Ease::Linear));
}

Routine IndicatorController::Creep() {
  const float indicatorY = indicator->position().y;
  const float iconY = icon->position().y;
  while (true) {
    co_await Seconds(0.5F);
    // The wait stands before this test, so a paused loop still yields on each turn.
    if (isPause) continue;
    const float x = indicator->position().x + delta;
    indicator->SetPosition(Vec3(x, indicatorY, 0));
    // The icon is set one `delta` ahead of the bar: a bar going from 1 to 1.2 puts it at 1.4.
    icon->SetPosition(Vec3(x + delta, iconY, 0));
  }
}
