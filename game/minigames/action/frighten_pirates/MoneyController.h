#pragma once

#include "engine/core/Event.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/input/PressListener.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace FrightenPirates {

/// The gold that frightened pirates drop: it bursts out of them, is counted as the child picks it up, and every fifth
/// coin ends a stage of the game.
class MoneyController : public Component {
 public:
  static void Describe(Schema<MoneyController>& schema);
  static Handle<MoneyController> instance();
  static Event<>& stageFinish();
  /// Every coin still about vanishes.
  static Event<>& FinishGame();

  void FoundDublon();
  Routine SpawnMoney(Vec3 position);
  void GameIsFinish() { FinishGame().Raise(); }
  /// None when every one is playing.
  Handle<ParticleEmitter> GetParticleMoney() const;
  /// Said at the first burst, and once more at the first after that line has ended.
  void PlaySound();
  /// When the coin phrase now under way ends.
  float PhraseEnds() const { return timePlaySound; }
  int Collected() const { return countHaveDublon; }

 private:
  void OnStart() override;
  void ShowCount() const;

  Handle<Object> money;
  std::vector<Handle<ParticleEmitter>> moneyParticles;
  int countNeedDublon = 10, countHaveDublon = 0;
  Handle<Text> countText;
  bool finish = false;
  float timePlaySound = 0;
  int countSayPhrases = 0;
};

/// One coin. It travels with the ground, and is picked up at a touch.
class Dublon : public Component, public PressListener, public OverlapListener {
 public:
  static void Describe(Schema<Dublon>& schema);
  void Finish();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPress(Vec2 point) override;
  /// Only the stray-coin trigger at the edge is met: coins of one burst overlap each other.
  void OnOverlap(Collider& /*other*/) override { object().Destroy(); }

  bool active = true;
  float timeScaling = 0.4F;
};

}  // namespace FrightenPirates
