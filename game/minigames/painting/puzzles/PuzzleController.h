#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "game/minigames/painting/puzzles/MainPartController.h"

namespace Nardo {

/// A puzzle on a panel, which slides in when its object is switched on. While pieces are loose a finger shows one of
/// them, first after 7 seconds and then 10 seconds after the last hint or the last piece that went in. With the last
/// piece in place the panel slides back out and switches itself off.
class PuzzleController : public Component {
 public:
  static void Describe(Schema<PuzzleController>& schema);

  /// Any panel is complete: every listener hears of every panel.
  static Event<>& onFinish();

  /// A piece has gone into its slot.
  void PartFound(MainPartController& part);

 private:
  void OnStart() override;
  Routine Hints();
  /// While the panel slides up, some of its pieces lie below the screen.
  void SetPiecesTouchable(bool on);

  /// Exactly the panel's loose pieces: the panel is complete when they have all gone in.
  std::vector<Handle<MainPartController>> parts;
  Handle<Object> panel, movePosition;
  int maxCountPart = 0;

  Vec3 startPos{0};
  int countPartFound = 0;
  double time = 0;
};

}  // namespace Nardo
