#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/effects/Polyline.h"
#include "engine/tween/Tween.h"
#include "framework/audio/FXSoundPlayer.h"

namespace RopeRace {

/// What both sides of the race have: a course of points, the moves between them and a rope for each move.
///
/// The course leads up, along the top yard and down again (entries 1 to 6), up to the lower yard (7), to and fro
/// through the lower sail's head (8 to 13), up again (14) and through the upper sail's head (15 to 20).
class Racer : public Component {
 public:
  static void Describe(Schema<Racer>& schema);

  static constexpr int kBackOnDeck = 6, kLowerSailLaced = 13, kLastPoint = 20;

 protected:
  enum class Gait { Up, Walk, Down, None };

  /// Entry k leads from point k - 1 to point k.
  struct DataMove {
    Handle<Object> startPosition, endPosition;
    Gait animation = Gait::None;
    float pointStartDelta = 0;  ///< How far to the left of the rope a climber hangs.
    bool isDrawRope = true;
  };

  void initDictionary(float climbDelta, float descentDelta);
  void GenerateRopes(const std::string& namePrefix);
  void ChangeLayerRopes(int order) { rope->order = order; }
  Handle<Polyline> GetRope() const;
  static void DrawRope(Vec2 start, Vec2 end, Handle<Polyline> line) { line->points = {start, end}; }
  void DrawRopeOf(int entry);

  /// Sets the runner off on a move that has a gait, and answers the tween that carries her.
  Tween SetOff(Handle<Animator> runner, const DataMove& move, float seconds);
  /// Steps past the rope and turns round to face it.
  Routine TurnAtTheBottom(Handle<Animator> runner);
  /// Hoists the sail that those entries have laced, and keeps their ropes on its rings.
  Routine AddUpClipper(int firstIndex, int lastIndex, std::string clipper);

  Handle<FXSoundPlayer> fxPlayer;
  std::vector<Handle<Object>> points;
  std::array<DataMove, kLastPoint + 1> dictionaryMove;

 private:
  Handle<Animator> clippersAnimator;
  Handle<Polyline> rope;
  std::array<Handle<Polyline>, kLastPoint + 1> ropeArray;  ///< By entry.
};

}  // namespace RopeRace
