#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/painting/gun_making/MakingGun.h"
#include "game/minigames/painting/gun_making/SlotIndexPencil.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// Taps a gun that is still being made, and once they are all made, an outline that has not been coloured.
Routine MakeTheGuns(Hand& hand) {
  for (const auto& gun : World::FindAll<Nardo::MakingGun>()) {
    if (gun->Tapped()) continue;
    co_await hand.Tap(ScreenPoint(gun->object()));
    co_await Seconds(0.5F);
    co_return;
  }
  for (const auto& outline : World::FindAll<Nardo::SlotIndexPencil>()) {
    if (!outline->object().Get<Collider>()->enabled()) continue;
    co_await hand.Tap(ScreenPoint(outline->object()));
    co_await Seconds(1);
    co_return;
  }
}

CHILD_STRATEGY(MakeTheGuns, "mini_game18");

}  // namespace
}  // namespace playtest
