/*
 * Turns each frame's touches into press, click and drag notices. Dispatch keeps a contact for each
 * finger; Begin picks its receivers once, from the topmost object under the press, and Move and
 * End send to those same receivers however far the finger goes. Hit testing walks the canvases
 * back to front, and colliders under the main camera count only when no canvas object is hit.
 * Contacts, selection and the on/off switch share one service state.
 */
#include "engine/ui/UiEvents.h"

#include <map>

#include "engine/core/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Control.h"
#include "engine/ui/DeveloperOverlay.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"

namespace {

/// A drag begins at this share of a tap's wobble, so that what is dragged does not lag behind the finger.
constexpr float kDragStart = 0.35F;

/// A finger from its press to its release.
struct Contact {
  UiPointer pointer;
  Handle<Object> pressTarget, clickTarget, dragTarget;
  bool taken = false;
  bool strayed = false;
  // The contact outlives the release until the next Dispatch erases it, so that Took still answers
  // for this finger during the rest of the frame.
  bool ended = false;
};

struct EventState {
  std::map<int, Contact> contacts;
  Handle<Object> selected;
  bool enabled = true;
};

EventState& State() { return Service<EventState>(); }

// A receiver interface is no component, so it is found by a cast and its handle borrows the
// component's lifetime. Gathering first means that a notice can add or remove components without
// upsetting the walk.
template <class Receiver>
std::vector<Handle<Receiver>> LiveOn(const Object& object) {
  std::vector<Handle<Receiver>> found;
  for (const auto& component : object.components()) {
    auto* receiver = dynamic_cast<Receiver*>(component.get());
    if (receiver != nullptr && component->live()) found.emplace_back(receiver, component->lifetime());
  }
  return found;
}

template <class Receiver>
Handle<Object> NearestWith(Handle<Object> object) {
  while (object && LiveOn<Receiver>(*object).empty()) object = object->parent();
  return object;
}

template <class Receiver>
void Send(const Handle<Object>& target, void (Receiver::*notice)(const UiPointer&), const UiPointer& pointer) {
  if (!target) return;
  for (const Handle<Receiver>& receiver : LiveOn<Receiver>(*target)) Guard([&] { (*receiver.*notice)(pointer); });
}

bool Receives(const Object& object) {
  return !LiveOn<UiPressReceiver>(object).empty() || !LiveOn<UiClickReceiver>(object).empty() ||
         !LiveOn<UiDragReceiver>(object).empty();
}

// The margin is added in the object's own space, so it scales with the object: an area from 0 to
// 100 with a margin of 10 takes points from -10 to 110.
bool Holds(const Object& object, Vec2 point, float margin = 0) {
  const Rect area = UiRect::AreaOf(object);
  const std::optional<Vec2> local = UiCanvas::ScreenToLocal(object, point);
  return local && Rect{area.min - margin, area.max + margin}.Contains(*local);
}

bool Stops(const Object& object, Vec2 point) {
  const bool solid =
      std::ranges::any_of(LiveOn<UiGraphic>(object), [](auto graphic) { return graphic->blocksPointer; });
  const Handle<Control> control = object.Get<Control>();
  return (solid || Receives(object)) && Holds(object, point, control ? control->hitMargin : 0);
}

/// Back to front.
void Gather(Object& object, Vec2 point, std::vector<Handle<Object>>& hits) {
  if (const auto group = object.Get<UiGroup>(); group && group->live() && !group->blocksPointer) return;
  // Tested without a margin, so a control's hit margin cannot reach past a clipping rectangle
  // above it.
  if (const auto rect = object.Get<UiRect>(); rect && rect->clip && !Holds(object, point)) return;
  if (Stops(object, point)) hits.emplace_back(object);
  for (const Handle<Object>& member : UiCanvas::Members(object)) Gather(*member, point, hits);
}

Handle<Object> TopAt(Vec2 point) {
  const std::vector<Handle<Object>> hits = UiEvents::AllAt(point);
  if (!hits.empty()) return hits.front();
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return {};
  // Colliders that are only there for physics do not stand in the way.
  for (const Handle<Collider>& collider : Physics::AllAt(camera->ScreenToWorld(point))) {
    // A receiver further up is enough, but the answer is the touched collider; Begin climbs from
    // there for each kind of receiver.
    for (Handle<Object> above = collider; above; above = above->parent()) {
      if (Receives(*above)) return collider;
    }
  }
  return {};
}

void Begin(Contact& contact) {
  UiPointer& pointer = contact.pointer;
  // Settled ahead of the next test, so that a touch on a canvas still counts as taken while events
  // are off.
  contact.taken = DeveloperOverlay::HasPointer() || UiEvents::Covers(pointer.position);
  // The targets stay empty, so the later moves and release of this finger send nothing either,
  // even if events come on meanwhile.
  if (!State().enabled || DeveloperOverlay::HasPointer()) return;
  pointer.pressed = TopAt(pointer.position);
  contact.pressTarget = NearestWith<UiPressReceiver>(pointer.pressed);
  contact.clickTarget = NearestWith<UiClickReceiver>(pointer.pressed);
  contact.dragTarget = NearestWith<UiDragReceiver>(pointer.pressed);
  // Set before the notice, so that OnPointerDown may select something else.
  State().selected = NearestWith<Control>(pointer.pressed);
  Send(contact.pressTarget, &UiPressReceiver::OnPointerDown, pointer);
}

void BeginDrag(Contact& contact) {
  // A button in a list lets go when the list is scrolled.
  if (contact.clickTarget != contact.dragTarget) contact.clickTarget = nullptr;
  if (contact.pressTarget != contact.dragTarget) {
    // Emptied before the notice goes out, so that End does not send a second OnPointerUp.
    Send(std::exchange(contact.pressTarget, nullptr), &UiPressReceiver::OnPointerUp, contact.pointer);
  }
  Send(contact.dragTarget, &UiDragReceiver::OnBeginDrag, contact.pointer);
}

// With a wobble of 20, a drag begins 7 from the press point, while a release within 20 can still
// click. The frame that crosses the threshold sends both OnBeginDrag and OnDrag.
void Move(Contact& contact) {
  const UiPointer& pointer = contact.pointer;
  if (!contact.strayed) {
    if (glm::distance(pointer.position, pointer.pressPosition) < kDragStart * Input::Wobble()) return;
    contact.strayed = true;
    if (contact.dragTarget) BeginDrag(contact);
  }
  Send(contact.dragTarget, &UiDragReceiver::OnDrag, pointer);
}

void End(Contact& contact) {
  const UiPointer& pointer = contact.pointer;
  contact.ended = true;
  // A tap also counts if it has slipped off the edge, or if the thing has moved away from under it.
  const Handle<Object> under = NearestWith<UiClickReceiver>(TopAt(pointer.position));
  // Both tests come before the notices, which may move or remove what lies under the finger.
  const bool slipped = glm::distance(pointer.position, pointer.pressPosition) < Input::Wobble();
  Send(contact.pressTarget, &UiPressReceiver::OnPointerUp, pointer);
  if (under == contact.clickTarget || slipped) Send(contact.clickTarget, &UiClickReceiver::OnPointerClick, pointer);
  if (contact.strayed) Send(contact.dragTarget, &UiDragReceiver::OnEndDrag, pointer);
}

}  // namespace

Vec2 UiPointer::WorldPoint() const { return Camera::Main()->ScreenToWorld(position); }

std::vector<Handle<Object>> UiEvents::AllAt(Vec2 point) {
  std::vector<Handle<Object>> hits;
  for (const Handle<UiCanvas>& canvas : UiCanvas::All()) Gather(canvas->object(), point, hits);
  std::ranges::reverse(hits);
  return hits;
}

bool UiEvents::Took(int finger) {
  const auto found = State().contacts.find(finger);
  return found != State().contacts.end() && found->second.taken;
}

Vec2 UiEvents::ScreenPoint(const Object& object) {
  return UiCanvas::ToScreen(object).Point(UiRect::AreaOf(object).centre());
}

bool UiEvents::Enabled() { return State().enabled; }
void UiEvents::SetEnabled(bool enabled) { State().enabled = enabled; }
Handle<Object> UiEvents::Selected() { return State().selected; }
void UiEvents::Select(Handle<Object> object) { State().selected = object; }

void UiEvents::Dispatch() {
  std::erase_if(State().contacts, [](const auto& entry) { return entry.second.ended; });
  for (const Touch& touch : Input::Touches()) {
    Contact& contact = State().contacts[touch.finger];
    if (touch.phase == TouchPhase::Began)
      contact = {.pointer = {.finger = touch.finger, .pressPosition = touch.position}};
    contact.pointer.position = touch.position;
    contact.pointer.movement = touch.movement;
    if (touch.phase == TouchPhase::Began) Begin(contact);
    // Before End, so that the last movement reaches the drag before it closes and a late stray
    // still counts.
    if (touch.movement != Vec2(0)) Move(contact);
    if (touch.phase == TouchPhase::Ended) End(contact);
  }
}
