#pragma once

#include <memory>
#include <vector>

#include "game/minigames/action/fishing/FishData.h"

/// Keeps one fish swimming to and fro at its depth, until somebody kills its tweens.
class Fish : public Tracked {
 public:
  using School = std::vector<std::unique_ptr<Fish>>;

  /// `acceleration` is the seconds that it takes for each unit of its way. It keeps clear of the rest of its `school`.
  Fish(Handle<Object> fish, float acceleration, FishData::FishColor color, const School& school);

  Handle<Object> GetFish() const { return fish; }
  void SetActive(bool active) const { fish->SetActive(active); }
  static float GetDelay(Handle<Object> nowPosition, Vec2 nextPosition);
  /// The seconds to that x, at a random speed of 1 to 3.
  static float GetDelay(Handle<Object> nowPosition, float newPosition);

  const FishData::FishColor Color;

 private:
  void MoveFish();
  /// Chooses the end of the next leg, and turns the fish that way.
  Vec2 GenerateNewPosition() const;
  Vec2 RandomLegEnd() const;
  /// How much it would be in the others' way on a leg that ends there.
  float Crowding(Vec2 end) const;

  Handle<Object> fish;
  float acceleration;
  const School& school;
  Vec2 moveTo{};
};
