/*
 * Plays mini_game12 by handing each run to JoinADot, with no steps of its own.
 */
#include "tools/playtest/Child.h"
#include "tools/playtest/child/Dots.h"

namespace playtest {
namespace {

Routine DrawTheFlag(Hand& hand) { co_await JoinADot(hand); }

CHILD_STRATEGY(DrawTheFlag, "mini_game12");

}  // namespace
}  // namespace playtest
