#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "game/story/steps/Line.h"

namespace minigame15 {

/// The storm game's clock, the ship's health and Tumka's announcements. Surviving the time wins; no health loses and
/// plays the game again.
class MiniGame15Controller : public Component {
 public:
  static void Describe(Schema<MiniGame15Controller>& schema);
  static Handle<MiniGame15Controller> instance();

  /// Announces a damage, unless the line before it and its tip are still being said.
  void SayPhrase(const Line& phrase);
  void AddHealth();
  void SubmitHealth();
  /// True when the game is lost, which starts its end the first time.
  bool CheckEndGame();

  int curHealth = 0;
  bool isEASY = false;
  bool isEND = false;

  float timePerLevel = 60;
  int addHealth = 10, subHealth = 10, maxHealth = 100;
  float minTimeWindDelay = 0, maxTimeWindDelay = 0;
  float minLightningDelay = 0, maxLightningDelay = 0;
  float minDelayGarbageMove = 0, maxDelayGarbageMove = 0;
  float timeRepairerReload = 2.5F;
  float timeRepairing = 2;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  Routine TimeToEndLevel();
  Routine GameEnd();
  Routine SayPhraseOrder(Line phrase, bool withTip);

  Handle<Slider> healthSlider;
  Handle<Animator> seaAnimator;
  std::optional<Line> tipsPhrase;
  double endPhraseTime = 0;
  int tipsCount = 3;
};

}  // namespace minigame15
