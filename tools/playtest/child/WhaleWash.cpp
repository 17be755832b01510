#include "engine/physics/Collider.h"
#include "game/minigames/painting/whale_wash/CleaningMini2.h"
#include "tools/playtest/child/EndlessGames.h"

namespace playtest {
namespace {

/// Picks off what clings to the whale and rubs the mud until it has gone once, then goes back to the map.
Routine WashTheWhale(Hand& hand) {
  if (World::Find<CleaningMini2>()->Rounds() > 0) {
    co_await GoBackToTheMap(hand);
  } else if (const auto stuck = World::FindTagged("animeb"); !stuck.empty()) {
    co_await hand.Tap(ScreenPoint(stuck.front()));
    co_await Seconds(0.5F);
  } else if (const Handle<Object> mud = World::Find("Mud"); mud->active()) {
    co_await hand.Stroke(Zigzag(hand, ScreenArea(mud->Get<Collider>()->Bounds()), 0.15F, 0.2F), 0.4F);
  }
}

CHILD_STRATEGY(WashTheWhale, "NewAdsDemo");

}  // namespace
}  // namespace playtest
