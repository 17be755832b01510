#pragma once

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "game/minigames/action/pumping/PumpingBars.h"

namespace Torvik {

/// The campfire under the barrel. Three of the crew lay the fire, set the barrel on its stand and bring the bellows;
/// then each tap anywhere works the bellows. Every full bar lights one more fire and sets one more of them to work,
/// and when the last is full the water boils, they cheer, and the map follows with the game counted as won.
class MiniGame20Controller : public PumpingBars {
 public:
  static void Describe(Schema<MiniGame20Controller>& schema);

  // Called by the crew's clips.
  void CampfireEvent();
  void BarrelOnStandEvent();
  void MehaOnFloorEvent();
  void MehaParticle();
  /// The thing on the string bobs up and down, for ever.
  Routine Sway();

  bool isBarBusy = false;
  bool isCutsceneEnd = false;  ///< The player may pump.
  float speedRedHat = 0, speedBoots = 0, speedMeha = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void OnStep1(float value) override;
  void OnFull1() override { fireStand.at(1)->SetActive(true); }
  void OnStep2(float value) override;
  void OnFull2() override { fireStand.at(2)->SetActive(true); }
  void OnStep3(float value) override;
  void OnFull3() override;
  void OnBack2() override;
  void OnBack3() override;

  Routine Opening();
  Routine Pirate1Walk();
  Routine Pirate2Walk();
  Routine Pirate3Walk();
  Routine Campfire();
  Routine Hint();
  Routine Smoke();
  Routine End();
  void SetSpeed(Handle<Animator> pirate, const char* parameter, float& field, float speed);

  Handle<Object> swayHolder;
  std::vector<Handle<Object>> man1Path, man2Path, man3Path;
  Handle<Object> pirateHolder1, pirateHolder2, pirateHolder3;
  Handle<Animator> pirate1, pirate2, pirate3;
  Handle<Object> meha;
  Handle<Animator> mehaAnimator;
  Handle<ParticleEmitter> mehaWind;
  Handle<Object> woodStand, barrelStand;
  Handle<Animator> fluidBoiling;
  std::vector<Handle<ParticleEmitter>> smokeBarrelStand;
  std::vector<Handle<Object>> fireStand;
  float fogSpeed = 0.5F;
  Handle<Object> progressBar;
  Handle<Object> hint;  ///< The finger that shows where to tap, until the first tap.
};

}  // namespace Torvik
