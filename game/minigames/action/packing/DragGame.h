#pragma once

#include "engine/core/Event.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/routine/Routine.h"

/// What an item is doing: lying where it belongs, in its bag, carried by a finger, or on its way back.
enum class DragGame_Child_State { defaultState, dropCorrect, drag, dropWrong };

/// A thing that is put into a bag. It grows a little while carried, and is drawn above the rest.
class DragGame_Child : public Component {
 public:
  static void Describe(Schema<DragGame_Child>& schema);

  void SetState(DragGame_Child_State state);
  void SetTemp__OrderInLayer() const;
  void ReturnDefault__OrderInLayer() const;
  void SetTemp__SortingLayer() const;
  void ReturnDefault__SortingLayer() const;

  DragGame_Child_State currentState = DragGame_Child_State::defaultState;
  int objValue = 0;  ///< That of its bag.
  Vec2 defaultPosition{};
  float size_Default = 1;
  bool placed = false, busyBack = false;
  bool allowedToDrag = true;

 private:
  struct OrdersLayerParams {
    Handle<SpriteRenderer> currentSprite;
    int defaultOrderInLayer;
    SortingLayer defaultSortingLayerName;
  };

  void OnStart() override;
  void OnUpdate() override;

  std::vector<OrdersLayerParams> list_orderParams;
  int dragOrderInLayer = 100;
  bool isNeedChangeSortingLayer = false;
  SortingLayer dragSortingLayerName = SortingLayer::UI;
  bool isNeedChangeSize = true;
  float size_Drag = 1.15F, size_End = 0.6F;
  float size_CurrentTarget = 1;
};

/// A bag; the items whose `objValue` is its `number` belong in it.
class DragGame_Parent : public Component {
 public:
  static void Describe(Schema<DragGame_Parent>& schema) { schema.Field("number", &DragGame_Parent::number); }

  int number = 0;
};

/// Dragging things into their bags: an item that a finger drops on its own bag stays there; dropped anywhere else, it
/// goes back to where it lay. The game that builds on it calls `UpdateHard` each frame, and hears how it goes through
/// the events.
class DragGame : public Component {
 public:
  static void Describe(Schema<DragGame>& schema);

  static Event<DragGame_Child&, DragGame_Parent&>& OnDropCorrect();
  /// Dropped on a bag where it does not belong.
  static Event<>& OnDropWrongNoPar();
  static Event<>& OnGameFinished();
  static Event<DragGame_Child&>& OnItemTaken();

  virtual void StartGame() { game = true; }
  virtual void OverrideLevelParams(int _partsLeft, bool _isGetByName, std::string _nameChild);
  virtual bool CheckIsDropCorrect(const DragGame_Parent& bag, const DragGame_Child& item) const = 0;
  virtual Routine MoveToCorrectPlace(Handle<DragGame_Child> item, Handle<DragGame_Parent> bag) = 0;
  virtual Routine MoveBack(Handle<DragGame_Child> item);

  bool Playing() const { return game; }

 protected:
  /// While a turn of dragging runs: once it has taken its correct drops, the turn is over.
  void UpdateHard();

  bool game = false;
  int partsLeft = 0;  ///< Correct drops still needed in this turn.

 private:
  Handle<DragGame_Child> ItemAt(Vec2 point) const;
  void PickUp(Vec2 point);
  void Carry(Vec2 point) const;
  void Drop(Vec2 point);
  void SendBack(Handle<DragGame_Child> item);

  Handle<DragGame_Child> hit;  ///< The item that the finger carries.
  bool isGetByName = false;
  std::string nameChild;  ///< With `isGetByName`, only items whose name holds it are taken.
};
