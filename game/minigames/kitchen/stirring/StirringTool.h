#pragma once

#include <optional>

#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "game/minigames/kitchen/PromptingStation.h"

/// A tool that goes round a circuit of waypoints: a lap for each tap the easy way, and the hard way a step for each
/// move of the finger over it.
class StirringTool : public PromptingStation {
 public:
  static void Describe(Schema<StirringTool>& schema);

  /// Whether a tap would start a lap.
  bool ready() const { return canPress; }

 protected:
  /// Listens and prompts. Objects tagged `vesselTag` count as part of the tool.
  void Begin(bool easy, const std::string& vesselTag);
  /// Unless a lap is under way.
  void StartLap(const std::string& sound);
  /// Follows the finger through all the laps. A waypoint counts as reached within `reach`.
  Routine SwipedLaps(float reach);
  void SetSortingOrder(int order) const;

  virtual int Laps() const = 0;
  // Each is called only for a touch on the tool or its vessel.
  virtual void OnTapped() = 0;
  virtual void OnSwipeBegun() {}
  /// In every frame in which it moves towards that waypoint.
  virtual void OnStep(int /*waypoint*/) {}
  virtual void OnReached(int /*waypoint*/) {}
  virtual void OnLapDone() {}
  virtual void Finish();

  static constexpr float kExactReach = 0.02F;

  Vec3 toRotation{0};
  int countTab = 0;  ///< Laps done.
  bool canPress = false;

 private:
  void LeftAndRight() { canPress = true; }
  void OnSwipeStart(const Gesture& touch);
  void OnSwipeHold(const Gesture& touch);
  bool Counts(const Gesture& touch) const { return touch.IsOn(object()) || touch.IsOnTag(vessel); }
  Routine Lap(std::string sound);
  /// Answers whether that step has completed a lap.
  bool Advance(float reach);

  std::vector<Handle<Object>> positionLadle;
  float spead = 3;  ///< Units a second.
  Handle<Collider> colliderBowler;

  std::string vessel;
  int nextWaypoint = 0;
  std::optional<Vec2> startSwipe;
  bool move = false;  ///< The finger has earned a step.
};
