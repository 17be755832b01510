/*
 * Gives each captain's row its counts of gold, guns and skulls, and reveals the rows in two steps.
 * ItemsList runs parallel to the inherited pirates, so a row and its counts share an index.
 * Opening shows all rows but the last and starts a routine that brings in the last one; the
 * routine's handle is kept so that closing can stop it.
 */
#include <cmath>

#include "engine/graphics/Screen.h"
#include "game/story/captain/table/CaptainsTable.h"
#include "game/story/steps/Steps.h"

namespace scenes::Scene26 {

struct PirateItems {
  static void Describe(Schema<PirateItems>& schema) {
    schema.Field("Gold", &PirateItems::Gold).Field("Guns", &PirateItems::Guns).Field("Skulls", &PirateItems::Skulls);
  }

  int GetGold() const { return Gold; }
  void SetGold(int count) { Gold = count; }
  int GetGuns() const { return Guns; }
  void SetGuns(int count) { Guns = count; }
  int GetSkulls() const { return Skulls; }
  void SetSkulls(int count) { Skulls = count; }

  int Gold = 0, Guns = 0, Skulls = 0;
};

/// The table of any number of captains, which shows all their rows at once. The last captain joins late.
class PirateIndicatorController : public CaptainsTable {
 public:
  static void Describe(Schema<PirateIndicatorController>& schema) {
    schema.Extends<CaptainsTable>()
        .Field("ItemsList", &PirateIndicatorController::ItemsList)
        .Field("OffsetX", &PirateIndicatorController::OffsetX)
        .Field("OffsetY", &PirateIndicatorController::OffsetY)
        .Operation("CheckPosition", &PirateIndicatorController::CheckPosition);
  }

 private:
  void Arrange() override {
    for (std::size_t index = 0; index < pirates.size(); ++index) {
      // ItemsList needs an entry for each pirate: at() throws if it is shorter, and surplus
      // entries go unused.
      const PirateItems& items = ItemsList.at(index);
      pirates[index]->InitIcons(items.GetGold(), items.GetGuns(), items.GetSkulls());
    }
  }

  void CheckPosition() {
    // Rounded to the nearest whole number, 16:9 (1.78) gives 2 and 4:3 (1.33) gives 1. A screen
    // that rounds to anything else leaves the object where it is.
    const long aspect = std::lrint(Screen::Aspect());
    if (aspect == 2) object().SetPosition(Vec3(-7.84F, 4, 0));
    if (aspect == 1) object().SetPosition(Vec3(-5.6F, 4, 0));
  }

  Style style() const override {
    return {.firstSlot = {OffsetX, -OffsetY},
            .slotSpacing = 1.5F,
            .closedScale = 0.2F,
            .openScale = 0.3F,
            .idleSeconds = 13,
            .lateIcons = 1};
  }

  void OnOpened() override {
    // Adding one to the index, instead of taking one from the unsigned size, keeps the bound from
    // wrapping round on an empty list.
    for (std::size_t index = 0; index + 1 < pirates.size(); ++index) pirates[index]->Show();
    lateIcon = Run(SetTolboNewIcon());
  }

  Routine SetTolboNewIcon() {
    pirates.back()->object().SetActive(true);
    co_await Seconds(2);
    pirates.back()->Show();
  }

  // Without this, a table closed during the two-second wait would still show its last row
  // afterwards.
  void OnClosing() override { lateIcon.Stop(); }

  void OnClosed() override {
    object().Get<Animator>()->SetTrigger("hide");
    Sound("tablicha kapitanov").Play();
  }

  std::vector<PirateItems> ItemsList;
  float OffsetX = 0, OffsetY = 0;
  RoutineHandle lateIcon;
};

REGISTER_COMPONENT_AS(PirateIndicatorController, "Scene26PirateIndicatorController");

}  // namespace scenes::Scene26
