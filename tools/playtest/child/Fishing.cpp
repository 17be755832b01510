#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/action/fishing/TumkaControllMG9.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// Those in sight that look like one on the panel.
std::vector<Handle<Object>> WantedFish() {
  const std::vector<FishDataPanel>& panel = World::Find<FishController>()->Panel();
  std::vector<Handle<Object>> wanted;
  for (const Handle<FishData>& fish : World::FindAll<FishData>()) {
    const bool inSight = fish->object().Get<Collider>()->live() && OnScreen(ScreenPoint(fish));
    if (inSight && std::ranges::count(panel, fish->GetFishId(), &FishDataPanel::GetId) > 0) wanted.push_back(fish);
  }
  return wanted;
}

/// Taps any of them, without minding what swims in the way.
Routine TapAWantedFish(Hand& hand) {
  co_await Seconds(hand.Chance(0.5F, 2));
  const std::vector<Handle<Object>> wanted = WantedFish();
  if (wanted.empty() || !World::Find<TumkaControllMG9>()->ReadyToCast()) co_return;
  const auto choice = static_cast<std::size_t>(hand.Chance(0, static_cast<float>(wanted.size())));
  co_await hand.Tap(ScreenPoint(wanted[choice % wanted.size()]));
}

CHILD_STRATEGY(TapAWantedFish, "mini_game9", "mini_game10_update");

}  // namespace
}  // namespace playtest
