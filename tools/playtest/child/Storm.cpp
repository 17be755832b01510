#include "engine/device/Store.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "game/minigames/action/storm/ShipController.h"
#include "game/toolkit/scenekit/Constants.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// Once the bosun's bar is full and something is broken, sends him: a tap on his badge, or, in the hard game, the
/// badge carried to one of the broken things.
Routine SendTheBosun(Hand& hand) {
  co_await Seconds(hand.Chance(0.3F, 1.2F));
  const Handle<Slider> reload = World::Find("Reload")->Get<Slider>();
  const std::vector<Handle<Object>>& broken = World::Find<minigame15::ShipController>()->PoolCrashObjects();
  if (reload->share() < 1 || broken.empty()) co_return;
  const Vec2 badge = ScreenPoint(World::Find("Icon"));
  if (Store::GetInt(Constants::LVL_MODE) == 1) co_return co_await hand.Tap(badge);

  const auto choice = static_cast<std::size_t>(hand.Chance(0, static_cast<float>(broken.size())));
  const Handle<Collider> target = broken[choice % broken.size()]->Get<Collider>();
  co_await hand.Drag(badge, ScreenPoint(target->Bounds().centre()), hand.Chance(0.6F, 1.1F));
}

EAGER_CHILD_STRATEGY(SendTheBosun, "mini_game15");

}  // namespace
}  // namespace playtest
