/*
 * Keeps a fish swimming in level legs, where the end of one tween starts the next. For each leg it
 * draws several random ends and takes the one whose path stays clearest of the rest of the school,
 * judged by where the others are heading in moveTo.
 */
#include "game/minigames/action/fishing/Fish.h"

#include <algorithm>
#include <array>

#include "game/story/steps/Steps.h"

namespace {

constexpr float kShortestLeg = 3, kLongestLeg = 10;
constexpr float kEdgeOfSea = 27;
constexpr int kLegsToChooseFrom = 6;
constexpr float kElbowRoom = 2.5F;

/// Where a fish that heads for `end` is when it has swum that far.
Vec2 Ahead(Handle<Object> fish, Vec2 end, float distance) {
  const Vec2 from(fish->position());
  // Stops at the end: from x = 2 towards 8, a distance of 3 gives 5, and 10 gives 8.
  return {from.x + std::clamp(end.x - from.x, -distance, distance), from.y};
}

}  // namespace

Fish::Fish(Handle<Object> fish, float acceleration, FishData::FishColor color, const School& school)
    : Color(color), fish(fish), acceleration(acceleration), school(school) {
  fish->SetPosition(GenerateNewPosition());
  MoveFish();
}

float Fish::GetDelay(Handle<Object> nowPosition, Vec2 nextPosition) {
  return glm::distance(Vec2(nowPosition->position()), nextPosition);
}

float Fish::GetDelay(Handle<Object> nowPosition, float newPosition) {
  return std::abs(nowPosition->position().x - newPosition) / Random::Range(1, 3);
}

void Fish::MoveFish() {
  moveTo = GenerateNewPosition();
  // The distance serves as seconds and acceleration multiplies it, so a larger value swims slower:
  // 5 units at 2 take 10 seconds.
  Move(fish, moveTo, GetDelay(fish, moveTo) * acceleration).Eased(Ease::Linear).OnComplete({this, &Fish::MoveFish});
}

Vec2 Fish::GenerateNewPosition() const {
  std::array<Vec2, kLegsToChooseFrom> ends{};
  std::ranges::generate(ends, [this] { return RandomLegEnd(); });
  // On a tie the first draw wins, as when no other fish is near. The fish is also turned here to
  // face its new end.
  const Vec2 end = std::ranges::min(ends, {}, [this](Vec2 choice) { return Crowding(choice); });
  end.x > fish->position().x ? FaceRight(fish) : FaceLeft(fish);
  return end;
}

Vec2 Fish::RandomLegEnd() const {
  const Vec2 from(fish->position());
  const float direction = Random::Int(0, 2) == 0 ? 1 : -1;
  float leg = direction * Random::Range(kShortestLeg, kLongestLeg);
  // Turns back a leg that would reach the edge: from x = 24, a leg of 5 to the right would end at
  // 29, so it goes to 19 instead.
  if (direction * (from.x + leg) >= kEdgeOfSea) leg = -leg;
  return from + Vec2(leg, 0);
}

float Fish::Crowding(Vec2 end) const {
  float crowding = 0;
  for (const std::unique_ptr<Fish>& other : school) {
    if (other.get() == this || !other->fish) continue;
    // All swim at one speed, so the others get as far as this one does.
    for (const float share : {0.25F, 0.5F, 0.75F, 1.F}) {
      const float swum = share * GetDelay(fish, end);
      const float gap = glm::distance(Ahead(fish, end, swum), Ahead(other->fish, other->moveTo, swum));
      // A gap of 1 adds 1.5, and one of 2.5 or more adds nothing.
      crowding += std::max(0.F, kElbowRoom - gap);
    }
  }
  return crowding;
}
