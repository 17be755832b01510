/*
 * Reports the difficulty as unchosen when the button is created, then on a choice reports it,
 * stores it and opens the scene. The storing comes before the switch, so that the new scene can
 * already read it.
 */
#include "game/ProjectScripts/Map/SelectMode.h"

#include "engine/device/Store.h"
#include "framework/outreach/AnalyticsManager.h"
#include "framework/scenes/SceneLoader.h"
#include "game/toolkit/scenekit/Constants.h"

namespace {

// The difficulties as analytics numbers them.
constexpr int kReportedUnchosen = 0;
// These differ from the stored values: `kEasy` is stored as 1 but reported as 2, `kHard` is stored
// as 0 but reported as 5.
constexpr int kReportedEasy = 2;
constexpr int kReportedHard = 5;

}  // namespace

REGISTER_COMPONENT(SelectMode);
STORED_INT(Constants::LVL_MODE, SelectMode::kHard, SelectMode::kEasy);

void SelectMode::Describe(Schema<SelectMode>& schema) {
  schema.Field("mode", &SelectMode::mode)
      .Field("scene", &SelectMode::scene)
      .Operation("SelectMod", &SelectMode::SelectMod)
      .Operation("Clear", &SelectMode::Clear);
}

void SelectMode::OnCreate() { AnalyticsManager::SetGameMode(kReportedUnchosen); }

void SelectMode::SelectMod() {
  AnalyticsManager::SetGameMode(mode == kEasy ? kReportedEasy : kReportedHard);
  Store::Set(Constants::LVL_MODE, mode);
  SceneLoader::SwitchToScene(scene);
}

void SelectMode::Clear() { Store::DeleteAll(); }
