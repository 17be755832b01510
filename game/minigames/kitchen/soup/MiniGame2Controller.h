#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "game/minigames/kitchen/KitchenController.h"

class Basket;
class EyesAdjuster;
class Ladle;
class ManagerFood;
class Plate_tab;
class Salt;
class WaterDispenser;
class water_Cotel;

/// The soup: water, fire, vegetables, salt, pepper, stirring, and Mary's secret ingredient. It is always played the
/// easy way.
class MiniGame2Controller : public KitchenController {
 public:
  static void Describe(Schema<MiniGame2Controller>& schema);
  static Handle<MiniGame2Controller> instance();

  void NextStage() override;
  void NextProduct() override { NextStage(); }
  /// A word in passing: it takes the place of Mary's line, but neither moves her nor cancels anything.
  void PlaySound(const std::string& sound);
  /// Unless `first`: Mary says the line, and gets the trigger a second later.
  void Hit(const std::string& nameTrigger, const std::string& audioName, bool first);

  void Stage_2_0();
  void Stage_3_0();
  void Stage_4_0();
  void Stage_5_0();
  void Stage_6_0();
  void Stage_7_0();
  void Stage_8_0();
  void Stage_9_0();

  int countFood = 1;  ///< How many vegetables are cut.
  bool CuttingBoardHaveProduct = false;

 private:
  void OnStart() override;
  void Open(const Line& line, Callback<> next, float extra = 0);
  void Stage_0();
  void Stage_1_0();
  void stageOne();
  void AskToPour();
  void Stage_3_1();
  void Stage_4_1();
  Routine RepeatingStage4();
  void CountVegetable();
  void Stage_5_1();
  void AnnounceSecret();
  void Stage_9_1();
  void Stage_10_0();
  void Finish();
  void StartNextScene();

  Handle<WaterDispenser> waterDispenserMiniGame2;
  Handle<water_Cotel> waterCotelScriptsInBucket;
  Handle<Plate_tab> plate;
  Handle<ManagerFood> managerFood;
  Handle<Basket> basketFinish;
  Handle<Salt> salt, pepper;
  Handle<Ladle> ladle;

  Handle<EyesAdjuster> eyes;
  Handle<Object> eyesPoint;
  Handle<Graphic> glowFood;
  Handle<Animator> water;
  Handle<Graphic> waterInBowlerOff;  ///< The still water, until it boils.
  Handle<ParticleEmitter> particleSteam;
  Handle<Object> foodInBowler;
  Handle<Drawable> weaponsRacoon, racoonArm;
  Handle<Object> explosionObject;
  std::string explosionSoundFx;

  Handle<Object> workstation2, workstation3;
  Vec3 workstationFinish{0, 0, -10};
  float orthoSizeFinishWorkstation = 5;

  int stage_4_count = 0;
  float startOrthoSize = 5;
  RoutineHandle foodPrompt;
};
