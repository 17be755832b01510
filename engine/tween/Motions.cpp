/*
 * Builds the tweens that move, scale, turn, colour, punch and shake things. Most of them are a
 * Glide, which reads a start value in Begin, works out its goal from it and writes the values
 * between. Punches and shakes are a Wobble through a prepared list of offsets, and jumps are Hops.
 * The public functions at the end choose the property and the goal and hand the motion to a Tween.
 */
#include "engine/tween/Motions.h"

#include <glm/vec4.hpp>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/Motion.h"

namespace {

/// One of an object's three vectors, in the world or locally.
struct Property {
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);
};

constexpr Property kPosition{&Object::position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::localPosition, &Object::SetLocalPosition};
constexpr Property kScale{&Object::localScale, &Object::SetLocalScale};
constexpr Property kAngles{&Object::angles, &Object::SetAngles};
constexpr Property kLocalAngles{&Object::localAngles, &Object::SetLocalAngles};

/// Takes a number or a vector from what `get` gives to what `end` makes of that.
template <class Get, class End, class Set>
class Glide : public Motion {
 public:
  // `get` and `end` are called once, in Begin; `set` is called on every Apply.
  Glide(Get get, End end, Set set) : get_(std::move(get)), end_(std::move(end)), set_(std::move(set)) {}

  void Begin() override {
    from_ = get_();
    to_ = end_(from_);
  }
  void Apply(float share, int laps) override {
    // At the plain end the goal itself is written, since adding the difference to the start could
    // miss it by rounding. Later laps go on from there: from 0 to 10, with two laps done and a
    // share of 0.5, gives 25.
    set_(share == 1 && laps == 0 ? to_ : from_ + (to_ - from_) * (share + static_cast<float>(laps)));
  }
  float Distance() const override { return glm::distance(from_, to_); }

 private:
  Get get_;
  End end_;
  Set set_;
  std::invoke_result_t<Get> from_{}, to_{};
};

template <class Get, class End, class Set>
Tween MakeGlide(const Object& target, float seconds, Get get, End end, Set set) {
  return {const_cast<Object&>(target), seconds, std::make_unique<Glide<Get, End, Set>>(get, end, set)};
}

// Takes any arguments, so it can serve as a `get`, which has none, and as an `end`, which is given
// the start value.
template <class Value>
auto Always(Value value) {
  return [value](const auto&...) { return value; };
}

template <class End>
Tween GlideVector(Handle<Object> object, Property property, float seconds, End end) {
  return MakeGlide(
      *object, seconds, [=] { return (*object.*property.get)(); }, end,
      [=](Vec3 value) { (*object.*property.set)(value); });
}

Tween GlideAxis(Handle<Object> object, Property property, int axis, float to, float seconds) {
  const auto set = [=](float value) {
    // The vector is read afresh on each step, so the other two axes keep what others have written
    // to them meanwhile.
    Vec3 vector = (*object.*property.get)();
    vector[axis] = value;
    (*object.*property.set)(vector);
  };
  return MakeGlide(
      *object, seconds, [=] { return (*object.*property.get)()[axis]; }, Always(to), set);
}

Tween GlideAngles(Handle<Object> object, Property property, Vec3 to, float seconds, Turning turning) {
  return GlideVector(object, property, seconds, [=](Vec3 from) {
    if (turning == Turning::Full) return to;
    // Whole turns are taken off the goal, which keeps it exact. Half a turn goes the way that was written.
    const Vec3 turns = (to - from) / 360.F;
    // Worked out for each axis by itself. From 350 to 10 is -0.94 turns, which rounds to one whole
    // turn, so the goal becomes 370 and the object turns by 20 degrees. From 0 to 180 is exactly
    // half a turn, nothing is taken off, and the goal stays 180.
    return to - 360.F * glm::sign(turns) * glm::ceil(glm::abs(turns) - 0.5F);
  });
}

/// Goes through offsets from the rest value, the first and last being zero.
class Wobble : public Motion {
 public:
  // At least two offsets are needed, as Apply mixes neighbouring ones; MakeWobble gives three or
  // more.
  Wobble(Handle<Object> object, Property property, std::vector<Vec3> offsets)
      : object_(object), property_(property), offsets_(std::move(offsets)) {}

  void Begin() override { rest_ = written_ = Get(); }

  void Apply(float share, int) override {
    // Has to come before the new value is set. If 2 was written and 5 is read now, the rest moves
    // by 3. In this way overlapping wobbles add up, each taking the movement of the others into
    // its rest.
    rest_ += Get() - written_;  // Whatever else has moved it meanwhile moves its rest.
    const float place = std::clamp(share, 0.F, 1.F) * static_cast<float>(offsets_.size() - 1);
    // At the end `place` is the last index; holding `index` one below it keeps `index + 1` within
    // the list, and `swing` becomes 1.
    const std::size_t index = std::min(static_cast<std::size_t>(place), offsets_.size() - 2);
    const float swing = Eased(Ease::InOutSine, place - static_cast<float>(index));
    (*object_.*property_.set)(rest_ + glm::mix(offsets_[index], offsets_[index + 1], swing));
    // Read back instead of remembered, so that a difference between what was set and what the
    // object then gives is not taken for movement from elsewhere.
    written_ = Get();
  }

 private:
  Vec3 Get() const { return (*object_.*property_.get)(); }

  Handle<Object> object_;
  Property property_;
  std::vector<Vec3> offsets_;
  Vec3 rest_, written_;
};

/// `swing(index)` is the direction and full strength of each swing.
template <class Swing>
Tween MakeWobble(Handle<Object> object, Property property, float seconds, int vibrato, Swing swing) {
  // Ten swings a second for half a second make five stretches, so four swings lie between the two
  // zero offsets, with strengths of 1, 0.75, 0.5 and 0.25. The minimum of two stretches leaves one
  // swing, so `count` is never zero in the division below.
  const int count = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2) - 1;
  std::vector<Vec3> offsets(count + 2);
  for (int index = 0; index < count; ++index) {
    offsets[index + 1] = swing(index) * (1 - static_cast<float>(index) / static_cast<float>(count));
  }
  // Linear, because Wobble eases each swing by itself; easing the whole as well would bunch the
  // swings together.
  return Tween(*object, seconds, std::make_unique<Wobble>(object, property, std::move(offsets))).Eased(Ease::Linear);
}

Tween Punch(Handle<Object> object, Property property, Vec3 punch, float seconds, PunchOptions options) {
  // Even swings go the way of the punch and odd ones against it. With an elasticity of 0 the odd
  // ones stop at the rest value.
  return MakeWobble(object, property, seconds, options.vibrato,
                    [&](int index) { return index % 2 == 0 ? punch : -punch * options.elasticity; });
}

// Travels in a straight line to the goal, with a parabola added to y for each hop.
class Hops : public Motion {
 public:
  Hops(Handle<Object> object, const Place& to, float height, int hops)
      : object_(object), to_(to), height_(height), hops_(static_cast<float>(std::max(hops, 1))) {}

  void Begin() override { from_ = object_->position(); }
  void Apply(float share, int laps) override {
    const Vec3 to = to_.From(from_);
    // `hops_` holds a whole number, so this is 0 at a share of 1 and the arc adds nothing to the
    // landing point.
    const float inHop = glm::fract(share * hops_);
    // Zero at both ends of a hop and `height_` at its middle: with two hops, a share of 0.25 is
    // halfway through the first and gives the full height.
    const Vec3 arc(0, 4 * height_ * inHop * (1 - inHop), 0);
    // With laps the share passes 1 and the mix runs on beyond the goal, so each lap starts where
    // the last one landed.
    object_->SetPosition(glm::mix(from_, to, share + static_cast<float>(laps)) + arc);
  }
  float Distance() const override { return glm::distance(from_, to_.From(from_)); }

 private:
  Handle<Object> object_;
  Place to_;
  float height_, hops_;
  Vec3 from_;
};

}  // namespace

Tween Move(Handle<Object> object, const Place& to, float seconds) {
  // The place is resolved when the tween begins, so a goal without z takes the z that the object
  // has then.
  return GlideVector(object, kPosition, seconds, [to](Vec3 from) { return to.From(from); });
}

Tween MoveLocal(Handle<Object> object, const Place& to, float seconds) {
  return GlideVector(object, kLocalPosition, seconds, [to](Vec3 from) { return to.From(from); });
}

Tween MoveBy(Handle<Object> object, Vec2 offset, float seconds) {
  return GlideVector(object, kPosition, seconds, [offset](Vec3 from) { return from + Vec3(offset, 0); });
}

Tween MoveX(Handle<Object> object, float x, float seconds) { return GlideAxis(object, kPosition, 0, x, seconds); }
Tween MoveY(Handle<Object> object, float y, float seconds) { return GlideAxis(object, kPosition, 1, y, seconds); }

Tween MoveLocalX(Handle<Object> object, float x, float seconds) {
  return GlideAxis(object, kLocalPosition, 0, x, seconds);
}

Tween MoveLocalY(Handle<Object> object, float y, float seconds) {
  return GlideAxis(object, kLocalPosition, 1, y, seconds);
}

Tween Scale(Handle<Object> object, Vec3 to, float seconds) { return GlideVector(object, kScale, seconds, Always(to)); }
Tween Scale(Handle<Object> object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
Tween ScaleX(Handle<Object> object, float to, float seconds) { return GlideAxis(object, kScale, 0, to, seconds); }
Tween ScaleY(Handle<Object> object, float to, float seconds) { return GlideAxis(object, kScale, 1, to, seconds); }

Tween Rotate(Handle<Object> object, Vec3 angles, float seconds, Turning turning) {
  return GlideAngles(object, kAngles, angles, seconds, turning);
}

Tween RotateLocal(Handle<Object> object, Vec3 angles, float seconds, Turning turning) {
  return GlideAngles(object, kLocalAngles, angles, seconds, turning);
}

// The graphic must exist when this is called, since the tween is made for its object. That object
// may outlive it, so both lambdas test the handle first.
Tween Tint(Handle<Graphic> graphic, Color to, float seconds) {
  const auto parts = [](const Color& color) { return glm::vec4(color.r, color.g, color.b, color.a); };
  const auto set = [graphic](glm::vec4 value) {
    if (graphic) graphic->color = {value.x, value.y, value.z, value.w};
  };
  return MakeGlide(
      graphic->object(), seconds, [=] { return parts(graphic ? graphic->color : to); }, Always(parts(to)), set);
}

// Writes alpha alone and leaves the other parts of the colour to others.
Tween Fade(Handle<Graphic> graphic, float alpha, float seconds) {
  const auto set = [graphic](float value) {
    if (graphic) graphic->color.a = value;
  };
  return MakeGlide(
      graphic->object(), seconds, [=] { return graphic ? graphic->color.a : alpha; }, Always(alpha), set);
}

Tween FadeAll(Handle<Object> object, float alpha, float seconds) {
  Sequence together;
  // The graphics are collected now, inactive ones included; one that is added later does not fade.
  for (const auto& graphic : object->AllBeneath<Graphic>(Inactive::Include))
    together.Join(Fade(graphic, alpha, seconds));
  return together.For(object);
}

Tween Zoom(Handle<Camera> camera, float size, float seconds) {
  return MakeGlide(
      camera->object(), seconds, [=] { return camera->size; }, Always(size),
      [=](float value) { camera->size = value; });
}

Tween Animate(float from, float to, float seconds, Callback<float> set) {
  // Has no target of its own, so it is tied to the root of the scene that is active at the time of
  // the call.
  return MakeGlide(World::ActiveScene().root(), seconds, Always(from), Always(to), std::move(set));
}

// There is no value to set, so the setter is empty; only the time and the completion matter.
Tween After(float seconds, Callback<> callback) { return Animate(0, 1, seconds, {}).OnComplete(std::move(callback)); }

Tween PunchPosition(Handle<Object> object, Vec3 punch, float seconds, PunchOptions options) {
  return Punch(object, kLocalPosition, punch, seconds, options);
}

Tween PunchScale(Handle<Object> object, Vec3 punch, float seconds, PunchOptions options) {
  return Punch(object, kScale, punch, seconds, options);
}

Tween PunchRotation(Handle<Object> object, Vec3 punch, float seconds, PunchOptions options) {
  return Punch(object, kLocalAngles, punch, seconds, options);
}

Tween ShakePosition(Handle<Object> object, float seconds, ShakeOptions options) {
  float degrees = Random::Range(0, 360);
  return MakeWobble(object, kLocalPosition, seconds, options.vibrato, [&](int) {
    // MakeWobble calls this in order before it returns, so capturing the local by reference is
    // sound and each swing builds on the last. With a randomness of 0 it goes straight back; with
    // 90 it turns by 90 to 270 degrees.
    degrees += 180 + Random::Range(-options.randomness, options.randomness);
    return Vec3(std::cos(Radians(degrees)), std::sin(Radians(degrees)), 0) * options.strength;
  });
}

Tween Jump(Handle<Object> object, const Place& to, float height, int hops, float seconds) {
  // Linear by default, so that all hops take the same time.
  return Tween(*object, seconds, std::make_unique<Hops>(object, to, height, hops)).Eased(Ease::Linear);
}
