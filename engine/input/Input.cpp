/*
 * Turns queued events into the state of one frame. Feed only queues them; BeginFrame ages the last
 * frame's touches, then applies each queue in order up to the first event that has to wait. That
 * event and those behind it stay queued for the next frame. Touches, pointer and keys share one
 * state, which the getters read.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"

namespace {

/// A finger rests when it has not gone this share of the screen's height for so many frames.
constexpr float kStirDistance = 0.03F;
constexpr int kRestFrames = 45;

struct InputState {
  std::vector<PointerEvent> pointerQueue;
  std::vector<KeyEvent> keyQueue;
  std::vector<Touch> touches;
  std::optional<int> pointerFinger;
  bool pointerWentDown = false;
  // The first frame in which the pointer counts as resting again; 0 if it has not stirred since it
  // took over.
  std::int64_t pointerBusyUntil = 0;
  Vec2 pointerPosition;
  std::map<int, Vec2> restingPlaces;  ///< By finger.
  std::vector<KeyEvent> keyChanges;
  std::set<std::string, std::less<>> heldKeys;
};

InputState& State() { return Service<InputState>(); }

// No finger matches no touch, so callers need not check for a pointer first. The result holds only
// until the list of touches changes.
Touch* FindTouch(std::optional<int> finger) {
  const auto found = std::ranges::find(State().touches, finger, &Touch::finger);
  return found != State().touches.end() ? &*found : nullptr;
}

std::optional<TouchPhase> PointerState() {
  const Touch* touch = FindTouch(State().pointerFinger);
  return touch != nullptr ? std::optional(touch->phase) : std::nullopt;
}

/// A finger has come down or stirred.
void OfferPointer(int finger) {
  InputState& state = State();
  const bool resting = Time::Frame() >= state.pointerBusyUntil && !state.pointerWentDown;
  // Refused if the finger is the pointer already, or if the pointer is busy, went down in this
  // frame or is just being lifted: taking over then would swallow its release. Where there is no
  // pointer, the finger is taken.
  if (state.pointerFinger == finger || (state.pointerFinger && (!resting || Input::PointerWentUp()))) return;
  state.pointerFinger = finger;
  state.pointerWentDown = true;
  state.pointerBusyUntil = 0;
}

void NoticeStir(const Touch& touch) {
  InputState& state = State();
  Vec2& place = state.restingPlaces[touch.finger];
  // Measured from the last resting place, not the last frame, so that slow movement adds up. On a
  // screen 1000 pixels high, it takes 30 pixels.
  if (glm::distance(place, touch.position) < kStirDistance * static_cast<float>(Screen::Size().y)) return;
  place = touch.position;
  OfferPointer(touch.finger);
  // After the offer, which sets this to 0 for a new pointer. A stir in frame 100 keeps the pointer
  // busy through frame 144.
  if (state.pointerFinger == touch.finger) state.pointerBusyUntil = Time::Frame() + kRestFrames;
}

/// False when the event has to wait for the next frame.
bool Apply(const PointerEvent& event) {
  InputState& state = State();
  // Events count y from the top, screen points from the bottom: 100 on a screen 720 high becomes
  // 620.
  const Vec2 point(event.position.x, static_cast<float>(Screen::Size().y) - event.position.y);
  Touch* touch = FindTouch(event.finger);
  if (touch != nullptr) {
    // Began and Ended each stand for a whole frame, so what the finger does next has to wait.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    // A last move and the release are seen apart, so that a dragged thing is dropped where the finger was lifted.
    if (event.phase == PointerPhase::Up && touch->phase == TouchPhase::Moved) return false;
    // Several moves in one frame add up in the movement, while the position takes the last.
    touch->movement += point - std::exchange(touch->position, point);
    touch->phase = event.phase == PointerPhase::Up ? TouchPhase::Ended : TouchPhase::Moved;
    if (touch->phase == TouchPhase::Moved) NoticeStir(*touch);
  } else if (event.phase == PointerPhase::Down) {
    // Two presses in one frame would share a single PointerWentDown, and one beside the pointer's
    // release could not become the pointer.
    if (state.pointerWentDown || Input::PointerWentUp()) return false;
    state.touches.push_back({event.finger, TouchPhase::Began, point, {}});
    state.restingPlaces[event.finger] = point;
    OfferPointer(event.finger);
  }
  // While there is no pointer, a mouse that moves without a button down sets the position too.
  // Once there is one, other fingers leave it alone.
  if (state.pointerFinger.value_or(event.finger) == event.finger) state.pointerPosition = point;
  return true;
}

bool Apply(const KeyEvent& event) {
  InputState& state = State();
  // One change to a key in a frame: a quick press and release are seen in two.
  if (std::ranges::count(state.keyChanges, event.name, &KeyEvent::name) > 0) return false;
  // Repeated presses of a held key, and releases of one that is not held, are used up without
  // counting as changes.
  const bool changed = event.down ? state.heldKeys.insert(event.name).second : state.heldKeys.erase(event.name) > 0;
  if (changed) state.keyChanges.push_back(event);
  return true;
}

template <class Events>
void ApplyQueue(Events& queue) {
  // Apply does its work inside the search, which stops at the first event refused. Later ones wait
  // behind it even if they concern another finger or key, so the order is kept.
  queue.erase(queue.begin(), std::ranges::find_if_not(queue, [](const auto& event) { return Apply(event); }));
}

}  // namespace

void Input::Feed(const PointerEvent& event) { State().pointerQueue.push_back(event); }

void Input::Feed(const KeyEvent& event) { State().keyQueue.push_back(event); }

void Input::BeginFrame() {
  InputState& state = State();
  // Ended touches go first, so that a pointer among them is then missed and reset. All of this
  // comes before the queues, because whether an event has to wait depends on the state cleared
  // here.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state.touches) touch = {touch.finger, TouchPhase::Stationary, touch.position, {}};
  if (FindTouch(state.pointerFinger) == nullptr) state.pointerFinger.reset();
  state.pointerWentDown = false;
  state.keyChanges.clear();
  ApplyQueue(state.pointerQueue);
  ApplyQueue(state.keyQueue);
}

std::span<const Touch> Input::Touches() { return State().touches; }
bool Input::PointerWentDown() { return State().pointerWentDown; }
// No pointer counts as ended, and so as not held.
bool Input::PointerHeld() { return PointerState().value_or(TouchPhase::Ended) != TouchPhase::Ended; }
bool Input::PointerWentUp() { return PointerState() == TouchPhase::Ended; }
Vec2 Input::PointerPosition() { return State().pointerPosition; }
std::optional<int> Input::PointerFinger() { return State().pointerFinger; }

Vec2 Input::PointerInWorld() {
  const Handle<Camera> camera = Camera::Main();
  return camera ? camera->ScreenToWorld(PointerPosition()) : Vec2();
}
float Input::Wobble() { return 0.08F * static_cast<float>(Screen::Size().y); }

bool Input::KeyWentDown(std::string_view name) {
  return std::ranges::any_of(State().keyChanges,
                             [&](const KeyEvent& change) { return change.name == name && change.down; });
}
std::span<const KeyEvent> Input::KeyChanges() { return State().keyChanges; }
