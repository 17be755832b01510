/*
 * Moves this object to its finish and, over the same timeMove, fills the slider from its present
 * share to 1, so that marker and bar arrive together. The marker's tween alone raises the finish
 * event.
 */
#include "game/minigames/action/guns/IndicatorWay.h"

#include "engine/core/Service.h"
#include "engine/tween/Motions.h"

namespace Nardo {
namespace {

struct Events {
  Event<> finish;
};

}  // namespace

void IndicatorWay::Describe(Schema<IndicatorWay>& schema) {
  schema.Field("finishPosition", &IndicatorWay::finishPosition)
      .Field("slider", &IndicatorWay::slider)
      .Field("timeMove", &IndicatorWay::timeMove);
}

Event<>& IndicatorWay::onFinish() { return Service<Events>().finish; }

void IndicatorWay::StartMove() {
  Move(object(), finishPosition, timeMove).OnComplete([] { onFinish().Raise(); });
  Animate(slider->share(), 1, timeMove, {this, [this](float share) { slider->SetShare(share); }}).For(slider);
}

REGISTER_COMPONENT(IndicatorWay);

}  // namespace Nardo
