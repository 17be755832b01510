#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"

namespace Nardo {

/// The time that a game has left: a marker that travels to its finish while a bar fills behind it.
class IndicatorWay : public Component {
 public:
  static void Describe(Schema<IndicatorWay>& schema);
  /// Raised when the marker arrives. It outlives scenes, so whoever listens takes the handler away as it goes.
  static Event<>& onFinish();

  void StartMove();

 private:
  Handle<Object> finishPosition;
  Handle<Slider> slider;
  float timeMove = 60;
};

}  // namespace Nardo
