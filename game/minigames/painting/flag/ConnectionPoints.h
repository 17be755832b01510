#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/minigames/GameControllerI.h"
#include "game/minigames/painting/shared/DotFigure.h"

namespace Nardo {

/// One figure of dots, joined in their order from `point_0` and closed back to it: tap by tap in the easy mode, by
/// dragging a rope in the hard one. It starts disabled, and the game enables it when its turn comes; when it is closed
/// its ropes and markers fade, it tells `OnFinish`, and it switches its object off.
class ConnectionPoints : public DotFigure {
 public:
  static void Describe(Schema<ConnectionPoints>& schema);

  /// Nothing is dragged before the first dot has been pressed. That cannot be taken back.
  void SetIsDoteTouch(bool touched);
  /// A tap on a dot, in the easy mode.
  void CheckPoint(Handle<Object> touchObject);
  /// The rope is dragged there, in the hard mode.
  void DragPoint(Vec2 pos);
  /// And let go there.
  void DragPointDown(Vec2 pos);

  Event<> OnFinish;

 private:
  void OnStart() override;

  Routine Prompt();
  void FadeDotsIn();
  /// Marks the current dot as joined and has the next one glow and answer the finger.
  void PrepareNext();
  void CloseFigure();
  void Finish();

  Color colorStart{1, 1, 1, 1}, colorFinish{1, 1, 1, 0};
  Handle<GameControllerI> contorller;
  std::vector<std::string> randomSoundPol, randomSoundOther;

  /// Only while the figure is being joined. Before it starts its dots, hidden or not, ignore the finger, so that a
  /// figure still waiting its turn cannot be finished first.
  bool active = false;
};

}  // namespace Nardo
