/*
 * Chooses which waiting vegetable goes to the board, at random, for a tap or for
 * `MiniGame2Controller` when its prompts go unanswered.
 */
#include "game/minigames/kitchen/soup/ManagerFood.h"

#include "game/minigames/kitchen/soup/MiniGame2Controller.h"

REGISTER_COMPONENT(ManagerFood);

void ManagerFood::Describe(Schema<ManagerFood>& schema) {
  schema.Field("foods", &ManagerFood::foods).Field("_currentSliced", &ManagerFood::currentSliced);
}

void ManagerFood::OnTap(const Gesture& tap) {
  const auto game = MiniGame2Controller::instance();
  if (!tap.picked || game->CuttingBoardHaveProduct || currentSliced >= game->countFood) return;
  ++currentSliced;
  RandomFood();
}

void ManagerFood::RandomFood() {
  if (!foods.empty()) MoveToCuttingBoard(Random::Pick(foods));
}

void ManagerFood::MoveToCuttingBoard(Handle<ObjectInCuttingBoard> food) {
  // Set before anything moves, so a further tap during the flight is refused.
  MiniGame2Controller::instance()->CuttingBoardHaveProduct = true;
  // Taken off the list first, so the loop below doesn't send it back and it can't be drawn twice.
  std::erase(foods, food);
  for (const Handle<ObjectInCuttingBoard>& other : foods) {
    if (other->object().position() != other->StartPosition) other->MoveStartPosition();
  }
  food->MoveInBoard();
}
