#pragma once

#include <vector>

#include "game/minigames/painting/shared/DotFigure.h"

/// Joining the dots of the ship's outline, which are its children: tap by tap in the easy mode, by dragging a rope in
/// the hard one. It switches its object off at the end, so the ropes and markers belong elsewhere.
class LineRendererController : public DotFigure {
 public:
  static void Describe(Schema<LineRendererController>& schema);

  /// Nothing counts before the first dot has been pressed. That cannot be taken back.
  void SetIsDoteTouch(bool touched) { isDoteTouch = isDoteTouch || touched; }
  /// A tap on a dot, in the easy mode.
  void CheckPoint(Handle<Object> touchObject);
  /// The rope is dragged there, in the hard mode.
  void DragPoint(Vec2 pos);
  /// And let go there.
  void DragPointDown(Vec2 pos);

 private:
  void OnStart() override;

  Routine StartGame();
  void FadeDotsIn();
  void CloseOutline();
  void Finish();

  Handle<Object> upLvlShip;
};
