/*
 * Runs the treasure game on top of the sea battle's controller. A boo makes each ship near the
 * player's drop a treasure through Treasure::GetTreasure, and a touch on a dropped one comes back
 * as the CollectTreasure event, which raises the count and tells the player's ship. Both events
 * are static, so this controller adds its handlers in OnStart and removes them in OnDisable.
 */
#include "game/minigames/action/treasure_ship/GameController22.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/minigames/action/boo/ButtonBoo.h"
#include "game/minigames/action/lanes/ShipController.h"
#include "game/minigames/action/treasure_ship/Treasure.h"
#include "game/story/steps/Steps.h"

namespace TreasureShip {

void GameController22::Describe(Schema<GameController22>& schema) {
  schema.Extends<SeaBattle::GameController>()
      .Field("distanceBetweenShips", &GameController22::distanceBetweenShips)
      .Field("ghost", &GameController22::ghost)
      .Field("textCountTreasure", &GameController22::textCountTreasure);
}

Handle<GameController22> GameController22::Instance() { return World::Find<GameController22>(Inactive::Include); }

void GameController22::OnStart() {
  textCountTreasure->text = "0";
  ButtonBoo::onClickBoo().Add({this, &GameController22::ClickBoo});
  CollectTreasure::onClick().Add({this, &GameController22::GetTreasure});
  GameController::OnStart();
}

void GameController22::OnDisable() {
  // Each pair of object and method must match the one added in OnStart.
  ButtonBoo::onClickBoo().Remove({this, &GameController22::ClickBoo});
  CollectTreasure::onClick().Remove({this, &GameController22::GetTreasure});
}

Routine GameController22::Introduce() { co_await Say(Sound("tb-113").Polish("tb-181")); }

void GameController22::ClickBoo() {
  Sound("frighten_ship" + std::to_string(Random::Int(1, 4))).Play();
  tolboAnim->SetTrigger("FrightenTrigg");
  ghost->Play();
  // The ships are listed before any of them drops, so that what the drops add to the scene can't
  // disturb the walk over the holder's children.
  const std::vector<Handle<Object>> frightened = ShipsInReach();
  for (const Handle<Object>& sailing : frightened) sailing->Get<Treasure>()->GetTreasure();
  // Said at the first two boos that work, and only once for each.
  if (frightened.empty() || countTreasureHelp > 1) return;
  ++countTreasureHelp;
  Voice("tb-115").Polish("tb-183").Play();
}

// A frightened ship sails on, and another boo frightens it again.
std::vector<Handle<Object>> GameController22::ShipsInReach() const {
  std::vector<Handle<Object>> near;
  // Only the x distance counts, ahead or behind, whatever the lane. With a reach of 4 and the ship
  // at x = 2, one at 5.9 is near and one at 6 is not. Children without a Treasure are left out,
  // which ClickBoo relies on.
  for (const Handle<Object>& thing : _obstaclesHolder->Children()) {
    if (thing->active() && thing->Get<Treasure>() &&
        std::abs(thing->position().x - ship->position().x) < distanceBetweenShips) {
      near.push_back(thing);
    }
  }
  return near;
}

// Counts treasures picked up, not dropped; one that drifts away untouched adds nothing.
void GameController22::GetTreasure() {
  ++countTreasure;
  textCountTreasure->text = std::to_string(countTreasure);
  ship->Get<Lanes::ShipController>()->TakeTreasure();
}

REGISTER_COMPONENT_AS(GameController22, "mini_game22.GameController22");

}  // namespace TreasureShip
