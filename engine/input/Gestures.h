#pragma once

#include "engine/graphics/Camera.h"

/// A touch raises `Start`, then `Hold` in every frame (the first too), then `End`. A finger that has stayed near its
/// starting point ends with a `Tap` before that; one that has left raises `Swipe` in every frame in which it moves, and
/// ends with a `SwipeEnd`.
enum class GestureKind { Start, Hold, End, Tap, Swipe, SwipeEnd };

enum class SwipeDirection { None, Left, Right, Up, Down };

struct Gesture {
  bool IsOn(const Handle<Object>& object) const { return picked && picked == object; }
  bool IsOnTag(std::string_view tag) const { return picked && !tag.empty() && picked->tag() == tag; }

  Vec2 screenPoint;
  Vec2 point;  ///< In the world.
  /// What was under the finger as it came down. A handler may put another object here for the rest of the touch.
  Handle<Object> picked;
  /// For `Swipe`, the way that the finger has gone of late; for `SwipeEnd`, the way that it went farthest.
  SwipeDirection direction = SwipeDirection::None;
};

/// What the pointer does anywhere on the screen, unless it came down on the UI.
///
///   Gestures::Listen(GestureKind::Tap, this, &Egg::OnTap);      // void OnTap(const Gesture& gesture);
class Gestures {
 public:
  /// The handler is called while its owner is live, until it is forgotten. Giving the same method twice counts once.
  template <class Owner, class Handler>
  static void Listen(GestureKind kind, Owner* owner, Handler handler) {
    Subscribe(kind, *owner, {owner, std::move(handler)});
  }
  static void Forget(GestureKind kind, const Component* owner);
  static void ForgetAll(const Component* owner);

  /// What would be picked where the pointer is now.
  static Handle<Object> UnderFinger();
  /// What a finger coming down on that point of the world would pick.
  static Handle<Object> At(Vec2 point);

 private:
  friend class PointerRouter;

  static void Subscribe(GestureKind kind, Component& owner, Callback<Gesture&> handler);
  static void Raise(GestureKind kind, Gesture& gesture);
  static bool GateIsOpen();
};

/// Optional, one to a scene. While it is switched off there are no gestures, and a touch under way ends unheard.
class GestureGate : public Component {
 public:
  static void Describe(Schema<GestureGate>& schema) { schema.Field("layers", &GestureGate::layers); }

  LayerMask layers;  ///< Those on which gestures pick.

 private:
  void OnCreate() override;
};
