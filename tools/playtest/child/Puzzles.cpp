/*
 * Puts at most one piece per call into its slot, and serves as the whole strategy for mini_game19.
 * PlaceAPiece stands outside the unnamed namespace because the ghost mask strategy calls it too.
 */
#include "tools/playtest/child/Puzzles.h"

#include "engine/device/Store.h"
#include "engine/scene/World.h"
#include "game/minigames/painting/puzzles/PartPuzzle.h"
#include "game/toolkit/scenekit/Constants.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {

Routine PlaceAPiece(Hand& hand) {
  for (const auto& piece : World::FindAll<Nardo::PartPuzzle>()) {
    // Passing over accepted pieces lets the next call go on to another.
    if (!piece->enabled() || piece->Accepted()) continue;
    if (Store::GetInt(Constants::LVL_MODE) == 1) {
      co_await hand.Tap(ScreenPoint(piece->object()));
    } else {
      co_await hand.Drag(ScreenPoint(piece->object()), ScreenPoint(piece->Slot()), 1);
    }
    co_await Seconds(0.8F);
    co_return;
  }
}

namespace {

CHILD_STRATEGY(PlaceAPiece, "mini_game19");

}  // namespace
}  // namespace playtest
