#pragma once

#include <vector>

#include "engine/effects/Polyline.h"

/// What the figures of dots to join share: the dots in their order from the first, a rope that starts at each, and a
/// marker that takes each dot's place once it is joined; tap by tap in the easy mode, by dragging a rope in the hard
/// one.
class DotFigure : public Component {
 public:
  static void Describe(Schema<DotFigure>& schema);

  /// True for the easy mode.
  bool GetDifficultyLevel() const { return isEasy; }
  /// No figure is a race, so nobody wins it.
  static bool GetIsTumkaWin() { return false; }

  /// How near a dragged rope has to come to a dot.
  static constexpr float kReach = 0.3F;

 protected:
  static void Show(Handle<Object> dot, bool on);
  static void SetTouchable(Handle<Object> dot, bool on);
  static Vec2 PlaceOf(Handle<Object> dot) { return Vec2(dot->position()); }

  Handle<Object> Current() const { return points.at(ropeIndex); }
  Handle<Object> Next() const { return points.at(ropeIndex + 1); }
  bool AtLastDot() const { return ropeIndex + 1 == points.size(); }

  /// The rope from the current dot reaches the next, which becomes the current one, and the marker shows.
  void JoinNext();
  /// The last rope goes back to the first dot.
  void CloseRope();
  /// From the current dot.
  void DrawRope(Vec2 end);

  std::vector<Handle<Object>> points, finishPoints;
  std::vector<Handle<Polyline>> ropes;
  std::string soundFx;

  std::size_t ropeIndex = 0;  ///< The dot from which the next rope starts.
  bool isEasy = true;
  bool isDoteTouch = false;
};
