#pragma once

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/routine/Routine.h"

class ButtonBoo;

namespace FrightenPirates {

class MoneyController;
class WalkPirateController;

/// Tumka runs along the shore with the ghost sailors, who carry their things, while pirates walk past. Her boo stops
/// the world for a second and frightens the pirates near her into dropping gold. At five coins another ghost sailor
/// joins; at ten the pirates run off, the last one joins, and they go on together.
class MiniGame23 : public Component {
 public:
  static void Describe(Schema<MiniGame23>& schema);
  static Handle<MiniGame23> Instance();

  bool GetIsBoo() const { return isBoo; }
  void TolboFrightens();
  /// The second after a boo is over.
  void SetIsBoo();
  void StopWhitePeople() const;
  void WalkWhitePeople() const;
  void FullingProgress();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  Routine FirstStage();
  Routine End();
  void SetWhitePeople(bool stopped) const;
  void Join(Handle<Object> sailor, Handle<Object> place) const;

  Handle<Animator> tolbo;
  bool isBoo = false;
  float speedParallax = 0;
  std::vector<Handle<Animator>> whitePeople;
  int countWhitePeople = 1;
  Handle<Object> secondPirate, thirdPirate, positionSecondPirate, positionThirdPirate;
  float timeMovePirates = 2;
  Handle<WalkPirateController> pirateController;
  Handle<MoneyController> moneyController;
  Handle<ButtonBoo> buttonBoo;
  int countFullingProgress = 0;
  Handle<ParticleEmitter> smokeTolbo, smokeAfterTolbo;
  std::vector<Handle<ParticleEmitter>> circleDistance;  ///< The ring that shows the reach, and the reach itself.
};

}  // namespace FrightenPirates
