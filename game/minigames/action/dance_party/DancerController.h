#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace DanceParty {

class FanController;

/// One dancer of the party. A tap sets it dancing for a while, lit up and cheered by its own fans, while the bar beside
/// it fills. When the bar is full it shakes, and a tap before it stops keeps the dance going.
class DancerController : public Component {
 public:
  enum class State { playing, waiting, finished };

  static void Describe(Schema<DancerController>& schema);

  /// Only a waiting dancer starts.
  void Dance();
  /// Stops the dance and leaves it waiting in the dark.
  void Wait();
  /// Stops it for good.
  void Finish();

  State state = State::waiting;
  float defaultTime = 10;  ///< Seconds of dance a tap gives.

 private:
  void OnStart() override { state = State::waiting; }
  void OnUpdate() override;

  void PickDance() const;
  Routine Warn();
  void Shake();
  void StopWarning();

  bool _timerEnabled = false;
  float _timeElapsed = 0;  ///< Seconds of dance left.
  std::vector<Handle<FanController>> fans;
  Handle<SpriteRenderer> indicator;  ///< The bar, which shakes.
  Handle<SpriteRenderer> filling;    ///< The shade that covers it from the bottom as the dance runs out.
  Handle<Object> exclamationPoint;
  Tween _sequence;
  RoutineHandle _warnCoroutine;
  bool whitePirate = false;  ///< A ghost sailor, whose animator lies beneath it; else Tumka.
};

}  // namespace DanceParty
