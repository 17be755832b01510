#include "game/minigames/action/fishing/Fish.h"

#include "game/story/steps/Steps.h"

namespace {

constexpr float kShortestLeg = 3, kLongestLeg = 10;
constexpr float kEdgeOfSea = 27;

}  // namespace

Fish::Fish(Handle<Object> fish, float acceleration, FishData::FishColor color)
    : Color(color), fish(fish), acceleration(acceleration) {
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
  const Vec2 moveTo = GenerateNewPosition();
  Move(fish, moveTo, GetDelay(fish, moveTo) * acceleration).Eased(Ease::Linear).OnComplete({this, &Fish::MoveFish});
}

Vec2 Fish::GenerateNewPosition() const {
  const Vec2 from(fish->position());
  const float direction = Random::Int(0, 2) == 0 ? 1 : -1;
  float leg = direction * Random::Range(kShortestLeg, kLongestLeg);
  if (direction * (from.x + leg) >= kEdgeOfSea) leg = -leg;
  leg > 0 ? FaceRight(fish) : FaceLeft(fish);
  return from + Vec2(leg, 0);
}
