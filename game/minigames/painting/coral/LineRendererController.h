#pragma once

#include <vector>

#include "engine/effects/Polyline.h"

/// Joining the dots of the ship's outline, which are its children: tap by tap in the easy mode, by dragging a rope in
/// the hard one. It switches its object off at the end, so the ropes and markers belong elsewhere.
class LineRendererController : public Component {
 public:
  static void Describe(Schema<LineRendererController>& schema);

  /// True for the easy mode.
  bool GetDifficultyLevel() const { return isEasy; }
  /// This game is not a race, so nobody wins it.
  static bool GetIsTumkaWin() { return false; }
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
  void JoinNext();
  void CloseOutline();
  void Finish();
  /// From the current dot.
  void DrawRope(Vec2 end);

  Handle<Object> Current() const { return points.at(ropeIndex); }
  Handle<Object> Next() const { return points.at(ropeIndex + 1); }
  bool AtLastDot() const { return ropeIndex + 1 == points.size(); }

  // One of each for a dot. A rope starts at its dot, and a marker takes its place.
  std::vector<Handle<Object>> points, finishPoints;
  std::vector<Handle<Polyline>> ropes;
  Handle<Object> upLvlShip;
  std::string soundFx;

  std::size_t ropeIndex = 0;  ///< The dot from which the next rope starts.
  bool isEasy = true;
  bool isDoteTouch = false;
};
