#pragma once

#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/tween/Tween.h"

// The ways to make a tween. Each starts from where its target is when its delay is over, and lands exactly.

/// A point to go to: `{x, y}` (z stays as it is), `{x, y, z}`, or where an object stands now.
struct Place {
  Place(float x, float y) : point(x, y) {}
  Place(float x, float y, float z) : point(x, y), z(z) {}
  Place(Vec2 point) : point(point) {}
  Place(Vec3 point) : point(point), z(point.z) {}
  Place(const Object& object) : Place(object.position()) {}
  template <class T>
  Place(const Handle<T>& handle) : Place(*Handle<Object>(handle)) {}

  Vec3 From(Vec3 start) const { return {point, z.value_or(start.z)}; }

  Vec2 point;
  std::optional<float> z;
};

Tween Move(Handle<Object> object, const Place& to, float seconds);
Tween MoveLocal(Handle<Object> object, const Place& to, float seconds);
Tween MoveBy(Handle<Object> object, Vec2 offset, float seconds);
// These touch one axis only, so that others can move the rest.
Tween MoveX(Handle<Object> object, float x, float seconds);
Tween MoveY(Handle<Object> object, float y, float seconds);
Tween MoveLocalX(Handle<Object> object, float x, float seconds);
Tween MoveLocalY(Handle<Object> object, float y, float seconds);

Tween Scale(Handle<Object> object, Vec3 to, float seconds);
Tween Scale(Handle<Object> object, float to, float seconds);
Tween ScaleX(Handle<Object> object, float to, float seconds);
Tween ScaleY(Handle<Object> object, float to, float seconds);

/// `Full` takes the angles as they are given, so 720 makes two turns.
enum class Turning { Shortest, Full };

Tween Rotate(Handle<Object> object, Vec3 angles, float seconds, Turning turning = Turning::Shortest);
Tween RotateLocal(Handle<Object> object, Vec3 angles, float seconds, Turning turning = Turning::Shortest);

Tween Tint(Handle<Graphic> graphic, Color to, float seconds);
Tween Fade(Handle<Graphic> graphic, float alpha, float seconds);
/// Fades every picture on and beneath the object: a whole puppet, say.
Tween FadeAll(Handle<Object> object, float alpha, float seconds);
Tween Zoom(Handle<Camera> camera, float size, float seconds);

/// Any number.
Tween Animate(float from, float to, float seconds, Callback<float> set);
/// A number of a component, such as an image's fill or a source's volume.
template <class T, class Owner>
Tween Animate(Handle<T> component, float Owner::*number, float to, float seconds) {
  const auto set = [component, number](float value) {
    if (component) (*component).*number = value;
  };
  return Animate((*component).*number, to, seconds, set).For(component);
}

/// A delayed call.
Tween After(float seconds, Callback<> callback);

struct PunchOptions {
  int vibrato = 10;      ///< Swings a second; there are at least two.
  float elasticity = 1;  ///< How far it swings back past its rest, from 0 to 1.
};

// A punch or a shake dies away and ends where it began, also when several overlap.
Tween PunchPosition(Handle<Object> object, Vec3 punch, float seconds, PunchOptions options = {});
Tween PunchScale(Handle<Object> object, Vec3 punch, float seconds, PunchOptions options = {});
Tween PunchRotation(Handle<Object> object, Vec3 punch, float seconds, PunchOptions options = {});

struct ShakeOptions {
  float strength = 1;
  int vibrato = 10;
  float randomness = 90;  ///< In degrees: how far each swing may stray from the opposite of the last.
};

Tween ShakePosition(Handle<Object> object, float seconds, ShakeOptions options = {});

/// Hops there in arcs of that height; linear by default.
Tween Jump(Handle<Object> object, const Place& to, float height, int hops, float seconds);

enum class PathShape { Straight, Smooth };
/// `Ahead` points its x axis along the path; `LeftOrRight` only mirrors it to face the way it goes.
enum class PathFacing { Unchanged, Ahead, LeftOrRight };

struct PathOptions {
  PathShape shape = PathShape::Smooth;
  PathFacing facing = PathFacing::Unchanged;
  int resolution = 10;  ///< Pieces of a smooth curve between two waypoints.
};

/// From where it stands through the points, evenly by distance.
Tween FollowPath(Handle<Object> object, std::vector<Place> points, float seconds, PathOptions options = {});
