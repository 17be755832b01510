#pragma once

#include <array>

#include "engine/graphics/Picture.h"
#include "engine/input/PressListener.h"
#include "engine/scene/Object.h"

class CaptainsTable;

/// A captain's icon on the captains table, or the table's button. An icon's first three children are the patterns of
/// the gold, guns and skulls in its row.
class PirateIndicator : public Component, public PressListener {
 public:
  static void Describe(Schema<PirateIndicator>& schema);

  void InitIcons(int countGold, int countGuns, int countSkulls) { counts = {countGold, countGuns, countSkulls}; }
  void Show();
  void HideAll();
  /// From when its row begins to show until it is hidden again.
  bool GetIsPirateActive() const { return isPirateActive; }
  /// From a tap until its row is complete.
  bool GetIsWork() const { return isWork; }
  float GetTimeUnHide() const;
  /// Does nothing: an icon stays upright.
  void Rotate() {}

 protected:
  Handle<CaptainsTable> mainController() const;
  void Select();

 private:
  static constexpr int kKinds = 3;

  void OnEnable() override;
  void OnDisable() override;
  void OnPress(Vec2 point) override;

  void LayOutRow();
  Routine ShowRow();
  Routine HideRow();
  Routine TurnIntoRaccoon();

  std::array<int, kKinds> counts{};
  std::vector<Handle<Object>> row;
  RoutineHandle changing;
  bool isPirateActive = false;
  bool isWork = false;
  bool isChangeTumkaFatherToRaccon = false;
  SpriteRef racoonIcon;
};

namespace scenes::Scene26 {

class PirateIndicator : public ::PirateIndicator {
 public:
  static void Describe(Schema<PirateIndicator>& schema);

 private:
  void OnShowMenu();
};

}  // namespace scenes::Scene26
