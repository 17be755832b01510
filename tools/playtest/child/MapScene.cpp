#include "engine/scene/World.h"
#include "game/ProjectScripts/Map/MinigamesLoader.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// How far a point and its buttons reach to either side.
constexpr float kReach = 3;
/// Below the lowest points, so that a finger there always takes hold of the chart.
constexpr float kOpenWater = -4.6F;

/// The point that the progress has reached; once the whole path is done, the last one, which the map brings into view.
Routine PlayNewestPoint(Hand& hand) {
  co_await Seconds(1);
  const auto map = World::Find<MinigamesLoader>();
  const auto point =
      map->CurrentPoint() ? map->CurrentPoint() : map->MiniGameButtons.back()->Get<MiniGamesCrossOptions>();
  const Vec2 place(point->object().position());
  if (std::abs(place.x) + kReach > Camera::Main()->View().max.x) {
    const Vec2 towardsMiddle(std::copysign(5.F, -place.x), kOpenWater);
    co_await hand.Drag(ScreenPoint(Vec2(0, kOpenWater)), ScreenPoint(towardsMiddle), 0.4F);
  } else if (point->m_MiniGameButton->live()) {
    co_await hand.Tap(ScreenPoint(point->m_MiniGameButton));
    co_await Seconds(2);
  } else {
    co_await hand.Tap(ScreenPoint(place + Vec2(0, 1)));
  }
}
CHILD_STRATEGY(PlayNewestPoint, "MapScene");

}  // namespace
}  // namespace playtest
