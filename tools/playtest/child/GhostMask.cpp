/*
 * Plays mini_game21 by trying the dots first and then a puzzle piece in the same run.
 */
#include "tools/playtest/Child.h"
#include "tools/playtest/child/Dots.h"
#include "tools/playtest/child/Puzzles.h"

namespace playtest {
namespace {

Routine MakeTheGhostMask(Hand& hand) {
  co_await JoinADot(hand);
  co_await PlaceAPiece(hand);
}

CHILD_STRATEGY(MakeTheGhostMask, "mini_game21");

}  // namespace
}  // namespace playtest
