#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/action/fishing/TumkaControllMG14.h"
#include "game/minigames/action/fishing/TumkaControllMG9.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// The fish in sight that may still bite and that the game wants.
std::vector<Handle<Object>> FishInSight(const std::function<bool(const FishData&)>& wanted) {
  std::vector<Handle<Object>> found;
  for (const Handle<FishData>& fish : World::FindAll<FishData>()) {
    const bool inSight = fish->object().Get<Collider>()->live() && OnScreen(ScreenPoint(fish));
    if (inSight && wanted(*fish)) found.push_back(fish);
  }
  return found;
}

/// Taps any of them once the rod is ready, without minding what swims in the way.
Routine TapOneOf(Hand& hand, std::function<bool(const FishData&)> wanted) {
  co_await Seconds(hand.Chance(0.5F, 2));
  const std::vector<Handle<Object>> found = FishInSight(wanted);
  if (found.empty() || !World::Find<Angler>()->ReadyToCast()) co_return;
  const auto choice = static_cast<std::size_t>(hand.Chance(0, static_cast<float>(found.size())));
  co_await hand.Tap(ScreenPoint(found[choice % found.size()]));
}

/// One that looks like a fish on the panel.
Routine TapAWantedFish(Hand& hand) {
  const std::vector<FishDataPanel> panel = World::Find<FishController>()->Panel();
  co_await TapOneOf(hand, [panel](const FishData& fish) {
    return std::ranges::count(panel, fish.GetFishId(), &FishDataPanel::GetId) > 0;
  });
}

Routine TapAGoldFish(Hand& hand) {
  co_await TapOneOf(hand, [](const FishData& fish) { return fish.GetFishColor() == FishData::FishColor::gold; });
}

CHILD_STRATEGY(TapAWantedFish, "mini_game9", "mini_game10_update");
CHILD_STRATEGY(TapAGoldFish, "mini_game14");

}  // namespace
}  // namespace playtest
