/*
 * Runs a turn of dragging from the pointer's state, one frame at a time. UpdateHard passes the
 * pointer to PickUp, Carry and Drop, which share the carried item in hit; Drop asks the derived
 * game whether the bag is right and either counts the item or sends it home. Items keep their own
 * size, drawing order and home, recorded at their start, so that each change can be undone.
 * Listeners learn of the outcome through static events, without needing the game itself.
 */
#include "game/minigames/action/packing/DragGame.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

struct Events {
  Event<DragGame_Child&, DragGame_Parent&> dropCorrect;
  Event<> dropWrong, finished;
  Event<DragGame_Child&> taken;
};

constexpr float kFollow = 5, kHome = 0.05F;

/// The last of those at the point that carries a `T`: the one drawn on top.
template <class T>
Handle<T> LastAt(Vec2 point) {
  Handle<T> found;
  for (const Handle<Collider>& collider : Physics::AllAt(point)) {
    if (const Handle<T> carried = collider->object().Get<T>()) found = carried;
  }
  return found;
}

}  // namespace

void DragGame_Child::Describe(Schema<DragGame_Child>& schema) {
  using Self = DragGame_Child;
  schema.Field("objValue", &Self::objValue)
      .Field("dragOrderInLayer", &Self::dragOrderInLayer)
      .Field("isNeedChangeSortingLayer", &Self::isNeedChangeSortingLayer)
      .Field("dragSortingLayerName", &Self::dragSortingLayerName)
      .Field("isNeedChangeSize", &Self::isNeedChangeSize)
      .Field("size_Drag", &Self::size_Drag)
      .Field("size_End", &Self::size_End)
      .Field("allowedToDrag", &Self::allowedToDrag);
}

void DragGame_Child::OnStart() {
  defaultPosition = Vec2(object().localPosition());
  size_Default = object().localScale().x;
  size_CurrentTarget = size_Default;
  for (const Handle<SpriteRenderer>& sprite : object().AllBeneath<SpriteRenderer>(Inactive::Include)) {
    list_orderParams.push_back({sprite, sprite->order, sprite->sortingLayer});
  }
}

// Sizes are shares of the size that it lies at.
void DragGame_Child::SetState(DragGame_Child_State state) {
  currentState = state;
  const float share = state == DragGame_Child_State::drag          ? size_Drag
                      : state == DragGame_Child_State::dropCorrect ? size_End
                                                                   : 1;
  // Always taken from the resting size, so shares do not pile up: an item of size 2 aims for 2.3
  // when carried and 1.2 in its bag.
  size_CurrentTarget = size_Default * share;
}

void DragGame_Child::OnUpdate() {
  if (!isNeedChangeSize) return;
  // Each frame closes part of the gap, a fifth of it in a frame of 0.1 seconds; the cap at 1 keeps
  // a long frame from overshooting.
  const float size = std::lerp(object().localScale().x, size_CurrentTarget, std::min(1.F, 2 * Time::Delta()));
  object().SetLocalScale(Vec3(size, size, 1));
}

void DragGame_Child::SetTemp__OrderInLayer() const {
  for (const OrdersLayerParams& params : list_orderParams) {
    // Adding to each sprite's own order keeps the parts layered among themselves: 2 and 5 become
    // 102 and 105. Starting from the stored order makes a repeated call harmless.
    params.currentSprite->order = params.defaultOrderInLayer + dragOrderInLayer;
  }
}

void DragGame_Child::ReturnDefault__OrderInLayer() const {
  for (const OrdersLayerParams& params : list_orderParams) params.currentSprite->order = params.defaultOrderInLayer;
}

void DragGame_Child::SetTemp__SortingLayer() const {
  if (!isNeedChangeSortingLayer) return;
  for (const OrdersLayerParams& params : list_orderParams) params.currentSprite->sortingLayer = dragSortingLayerName;
}

void DragGame_Child::ReturnDefault__SortingLayer() const {
  if (!isNeedChangeSortingLayer) return;
  for (const OrdersLayerParams& params : list_orderParams) {
    params.currentSprite->sortingLayer = params.defaultSortingLayerName;
  }
}

void DragGame::Describe(Schema<DragGame>& schema) {
  schema.Field("isGetByName", &DragGame::isGetByName).Field("nameChild", &DragGame::nameChild);
}

Event<DragGame_Child&, DragGame_Parent&>& DragGame::OnDropCorrect() { return Service<Events>().dropCorrect; }
Event<>& DragGame::OnDropWrongNoPar() { return Service<Events>().dropWrong; }
Event<>& DragGame::OnGameFinished() { return Service<Events>().finished; }
Event<DragGame_Child&>& DragGame::OnItemTaken() { return Service<Events>().taken; }

void DragGame::OverrideLevelParams(int _partsLeft, bool _isGetByName, std::string _nameChild) {
  partsLeft = _partsLeft;
  isGetByName = _isGetByName;
  nameChild = std::move(_nameChild);
}

void DragGame::UpdateHard() {
  if (!game) return;
  if (partsLeft == 0) {
    // Cleared before the event, so that a listener which starts the next turn at once does not
    // have its start undone.
    game = false;
    OnGameFinished().Raise();
    return;
  }
  const Vec2 point = Input::PointerInWorld();
  // In this order a touch that begins and ends within one frame is still picked up and dropped.
  if (Input::PointerWentDown()) PickUp(point);
  if (Input::PointerHeld()) Carry(point);
  if (Input::PointerWentUp()) Drop(point);
}

Handle<DragGame_Child> DragGame::ItemAt(Vec2 point) const {
  const Handle<DragGame_Child> item = LastAt<DragGame_Child>(point);
  // Only the topmost item is considered: if it is placed or has the wrong name, an item beneath it
  // is not tried.
  if (!item || item->placed) return {};
  if (isGetByName && item->object().name().find(nameChild) == std::string::npos) return {};
  return item;
}

// An item on its way home is not taken until it is there.
void DragGame::PickUp(Vec2 point) {
  hit = ItemAt(point);
  if (!hit || hit->busyBack || !hit->allowedToDrag) {
    hit = {};
    return;
  }
  // SendBack turns the collider on again; after a correct drop it stays off.
  hit->object().Get<Collider>()->SetEnabled(false);
  hit->SetTemp__OrderInLayer();
  hit->SetTemp__SortingLayer();
  hit->SetState(DragGame_Child_State::drag);
  OnItemTaken().Raise(*hit);
}

void DragGame::Carry(Vec2 point) const {
  if (!hit || hit->currentState != DragGame_Child_State::drag) return;
  const Vec2 at = glm::mix(Vec2(hit->object().position()), point, std::min(1.F, kFollow * Time::Delta()));
  hit->object().SetPosition(Vec3(at, 0));
}

void DragGame::Drop(Vec2 point) {
  if (!hit) return;
  // The hand is emptied before any event is raised, whichever way the drop turns out.
  const Handle<DragGame_Child> item = std::exchange(hit, {});
  const Handle<DragGame_Parent> bag = LastAt<DragGame_Parent>(point);
  if (bag && CheckIsDropCorrect(*bag, *item)) {
    --partsLeft;
    item->placed = true;
    item->SetState(DragGame_Child_State::dropCorrect);
    // The item is left where the finger let go; MoveToCorrectPlace is not called from here.
    OnDropCorrect().Raise(*item, *bag);
    return;
  }
  // A drop outside every bag raises no event, and the item simply goes home.
  if (bag) OnDropWrongNoPar().Raise();
  SendBack(item);
}

void DragGame::SendBack(Handle<DragGame_Child> item) {
  item->SetState(DragGame_Child_State::dropWrong);
  item->object().Get<Collider>()->SetEnabled(true);
  Run(MoveBack(item));
}

Routine DragGame::MoveBack(Handle<DragGame_Child> item) {
  item->placed = false;
  item->busyBack = true;
  Object& thing = item->object();
  // Each step covers a share of what is left, so home is only approached and the loop needs a
  // tolerance. From 1 unit away, with frames of 0.02 seconds, a tenth goes each time and 29 frames
  // bring it within 0.05.
  while (glm::distance(Vec2(thing.localPosition()), item->defaultPosition) > kHome) {
    const Vec2 at =
        glm::mix(Vec2(thing.localPosition()), item->defaultPosition, std::min(1.F, kFollow * Time::Delta()));
    thing.SetLocalPosition(Vec3(at, thing.localPosition().z));
    co_await NextFrame();
  }
  item->busyBack = false;
  // Restored only on arrival, so that the item is still drawn above the others on its way back.
  item->ReturnDefault__OrderInLayer();
  item->ReturnDefault__SortingLayer();
}

REGISTER_COMPONENT(DragGame_Child);
REGISTER_COMPONENT(DragGame_Parent);
