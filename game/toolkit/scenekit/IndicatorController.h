#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

/// Slides a progress bar and its icon to the right over `time` seconds.
class IndicatorController : public Component {
 public:
  static void Describe(Schema<IndicatorController>& schema);

  /// Holds `Creep`; the slide goes on.
  void SetIsPause(bool pause) { isPause = pause; }
  /// Another way to advance them: by `delta`, twice a second.
  Routine Creep();

  /// The slide, once it has started.
  Tween progressSequence;

 private:
  void OnStart() override;

  Handle<Object> indicator, icon, endProgressPosition;
  float delta = 0.2F;
  float time = 50;
  bool isPause = false;
};
