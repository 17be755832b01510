#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "game/minigames/action/sea_battle/GameController.h"

namespace TreasureShip {

/// The sea battle again, with other ships in the lanes. Tumka's boo frightens those near her into dropping their
/// treasures, which the child picks up from the water.
class GameController22 : public SeaBattle::GameController {
 public:
  static void Describe(Schema<GameController22>& schema);
  static Handle<GameController22> Instance();

  void ClickBoo();
  /// One picked up.
  void GetTreasure();
  int Treasures() const { return countTreasure; }

 private:
  void OnStart() override;
  void OnDisable() override;
  Routine Introduce() override;
  std::vector<Handle<Object>> ShipsInReach() const;

  float distanceBetweenShips = 4;
  Handle<ParticleEmitter> ghost;
  Handle<Text> textCountTreasure;
  int countTreasure = 0;
  int countTreasureHelp = 0;  ///< Times the boo has been explained.
};

}  // namespace TreasureShip
