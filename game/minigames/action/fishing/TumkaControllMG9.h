#pragma once

#include "framework/audio/FXSoundPlayer.h"
#include "game/minigames/action/fishing/Angler.h"
#include "game/minigames/action/fishing/FishController.h"

class Line;

/// Fishing from the whale's back. He swims up and down between casts, eats the fish that he asked for and spits out
/// the others.
class TumkaControllMG9 : public Angler {
 public:
  enum class Direction { left, right };

  static void Describe(Schema<TumkaControllMG9>& schema);

  TumkaControllMG9() : Angler({.flightSeconds = 0.525F, .onSwing = true}) {}

 private:
  void OnStart() override;
  void OnUpdate() override;

  void ChangeRotationTumka(Vec2 touchPos) override;
  void OnCast() override { isMoveWhale = false; }
  void CheckFish(Handle<Object> bitten) override { fishController->CheckCatchFish(bitten); }
  void WhaleEatFish() override;

  void TurnWhale(Direction direction);
  /// Takes a second, in which the whale opens his mouth with that state.
  Routine TossIntoMouth(std::string eating);
  Routine Swallow();
  Routine SpitOut();
  void EndSpeechWith(const Line& line);
  void GoOn();

  Handle<FishController> fishController;
  Handle<FXSoundPlayer> fxPlayer;
  Handle<Object> whale, whaleEatPosition, fishUpPosition, fishOutPosition;
  Handle<Animator> whaleAnimator;
  Direction moveDirection = Direction::left;
  bool isLeft = false;
  bool isMoveWhale = true;
};
