#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/audio/FXSoundPlayer.h"
#include "game/minigames/action/fishing/Angler.h"

/// Fishing for gold fish from Tumka's ship, which sails to and fro along the lake and stops while she casts. Each
/// catch goes into the bucket on deck; the gold ones are counted, and enough of them, or the time, end the game.
class TumkaControllMG14 : public Angler {
 public:
  static void Describe(Schema<TumkaControllMG14>& schema);

  TumkaControllMG14() : Angler({.flightSeconds = 0.75F, .onSwing = false}) {}

  Routine CatchFish(Handle<Object> bitten, bool isRight);
  /// Sails by hand, for as long as a button is held; not while a cast is out.
  void Touch(int direction);
  void UnTouch(int direction);
  /// Turns the ship at an end of its route, once the cast that may be out is over.
  void StartMoveShipe() { Run(MoveShipe()); }
  void StartFinish() { Run(Finish()); }
  void RandomSoundPlay(bool right) const;

 private:
  void OnStart() override;
  void CheckData() const;

  void ChangeRotationTumka(Vec2 touchPos) override;
  void OnCast() override;
  void CheckFish(Handle<Object> /*bitten*/) override {}
  void WhaleEatFish() override;

  Routine PutInBucket();
  void DropBehindTheRail(int waypoint);
  void GoOn();
  void ShowCount();
  Routine MoveShipe();
  /// Faces the ship that way, and sails to that end of the route.
  void SailTo(bool right);
  Routine Move(int direction);
  Routine Finish();

  Handle<FXSoundPlayer> fxPlayer;
  Handle<Object> whale, ship, leftPosition, rightPosition;
  Handle<Object> whaleEatPosition, fishUpPosition;
  Handle<Text> text;
  Handle<Animator> flag;
  float speed = 1;
  float minCamera = -10, maxCamera = 10;
  int countMaxGold = 5;
  float timeBeforeFinish = 0;

  std::vector<std::string> soundTrue, soundFalse;
  Tweens pausedForCast;
  int currentGold = 0;
  bool isRotate = false;
  bool isMove = false;
  bool isFinishHook = true;
  bool isRightFish = false;
};
