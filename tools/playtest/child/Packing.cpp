#include "engine/device/Store.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/minigames/action/packing/Minigame24Controller.h"
#include "game/toolkit/scenekit/Constants.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// The bag that the thing belongs in.
Handle<DragGame_Parent> BagFor(const DragGame_Child& item) {
  for (const Handle<DragGame_Parent>& bag : World::FindAll<DragGame_Parent>()) {
    if (bag->number == item.objValue) return bag;
  }
  return {};
}

/// Takes a thing that is still on the shelves, touching it in the easy game and carrying it to its bag in the hard.
Routine PackABag(Hand& hand) {
  for (const Handle<DragGame_Child>& item : World::FindAll<DragGame_Child>()) {
    const Handle<DragGame_Parent> bag = BagFor(*item);
    if (item->placed || item->busyBack || !bag || !item->object().Get<Collider>()->enabled()) continue;
    const Vec2 from = ScreenPoint(item->object().Get<Collider>()->Bounds().centre());
    if (Store::GetInt(Constants::LVL_MODE, 1) == 1) {
      co_await hand.Tap(from);
    } else {
      co_await hand.Drag(from, ScreenPoint(bag->object().Get<Collider>()->Bounds().centre()), hand.Chance(0.8F, 1.2F));
    }
    co_return co_await Seconds(hand.Chance(1, 2));
  }
}

CHILD_STRATEGY(PackABag, "mini_game24");

}  // namespace
}  // namespace playtest
