#pragma once

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/ui/UiEvents.h"
#include "game/minigames/action/pumping/PumpingBars.h"

namespace Torvik {

class KrakenController;
class PirateController;

/// The bellows that blow up Mary's kraken. Each press on them that is let go is a tap on the bars; every full bar
/// brings one more pirate onto the kraken and makes the bellows work faster.
class MexaController : public PumpingBars, public UiPressReceiver {
 public:
  static void Describe(Schema<MexaController>& schema);

  /// The step and the bellows' pace for bar 1, 2 or 3; anything else is ignored.
  void MexaStates(int state);
  /// The riders hop, and the bellows nearly stop while they do.
  void PirateDoJump();

  float mexaSpeed = 0;
  float sliderAmount = 0;  ///< The active bar's value, which the kraken's size follows.
  bool firstTap = true;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPointerDown(const UiPointer& /*pointer*/) override {}
  void OnPointerUp(const UiPointer& pointer) override;

  void OnStep1(float value) override { sliderAmount = value; }
  void OnFull1() override { MexaStates(2); }
  void OnStep2(float value) override;
  void OnFull2() override { MexaStates(3); }
  void OnStep3(float value) override;
  void OnFull3() override;
  void OnBack2() override;
  void OnBack3() override;

  void FirstTap();
  void Blow() const;
  float ActiveBar() const;
  void Pace(float speed);

  Handle<Animator> mexaAnimator;
  std::vector<Handle<PirateController>> pc;
  Handle<KrakenController> kc;
  Handle<ParticleEmitter> puff;  ///< Air blown into the kraken at each tap.
  Handle<Object> hint;           ///< The finger that shows the first tap.
};

}  // namespace Torvik
