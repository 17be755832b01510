#include "engine/device/Store.h"
#include "engine/scene/World.h"
#include "game/ProjectScripts/Map/SelectMode.h"
#include "game/toolkit/scenekit/Constants.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Senses.h"

namespace playtest {
namespace {

/// Keeps to the stored difficulty, so that `--set` can choose it.
Routine ChooseMode(Hand& hand) {
  const bool easy = Store::GetInt(Constants::LVL_MODE, SelectMode::kEasy) == SelectMode::kEasy;
  co_await Seconds(1);
  for (const Handle<SelectMode>& button : World::FindAll<SelectMode>()) {
    if ((button->mode == SelectMode::kEasy) == easy) co_return co_await hand.Tap(ScreenPoint(button));
  }
}
CHILD_STRATEGY(ChooseMode, "MainMenu");

}  // namespace
}  // namespace playtest
