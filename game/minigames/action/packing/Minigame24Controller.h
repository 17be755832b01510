#pragma once

#include "engine/tween/Tween.h"
#include "game/minigames/action/packing/DragGame.h"

/// Packing for the trip: six turns, in each of which one thing goes into its own bag. In the easy game a touch sends a
/// thing there by itself; in the hard game the child drags it. After ten seconds without progress a hint shows which
/// thing is next.
class Minigame24Controller : public DragGame {
 public:
  static void Describe(Schema<Minigame24Controller>& schema);
  static Handle<Minigame24Controller> Instance();

  bool CheckIsDropCorrect(const DragGame_Parent& bag, const DragGame_Child& item) const override;
  Routine MoveToCorrectPlace(Handle<DragGame_Child> item, Handle<DragGame_Parent> bag) override;

  int TurnsDone() const { return turnsDone; }
  bool Hinting() const { return static_cast<bool>(pulsingObject) || sequence.active(); }

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnUpdate() override;

  Routine Process();
  Routine Turn();
  void Raycasting();
  void StartHelp();
  void Hand(const Object& item, const Object& bag);
  void StopHelp();
  void StartHelpTimer();
  void StopHelpTimer();
  void Tip() const;
  void OnDropItem(DragGame_Child& item, DragGame_Parent& bag);
  void DragGame_OnItemTaken(DragGame_Child& /*item*/);
  /// The first bag that the item belongs in.
  Handle<DragGame_Parent> BagOf(const DragGame_Child& item) const;

  float defaultHelpTime = 10;
  bool helpTimer = false;
  float helpTime = 10;
  int mode = 1;
  bool game2plus = false;  ///< An easy turn waits for a thing to arrive.
  int arrived = 0;         ///< Items that have reached their bags: each ends one turn of the easy game.
  int turnsDone = 0;
  Handle<Object> hand;
  Tween sequence;
  RoutineHandle pulse;
  Handle<Object> pulsingObject;
};
