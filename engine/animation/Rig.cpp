/*
 * Drives channels of objects through slots, one for each pair of object and channel, so that clips
 * which move the same thing share its blend and rest value. `Bind` settles names and indices in
 * advance. `BeginBlend` and `Key` then take a slot, and `Apply` works out one value for each taken
 * slot, writes it if it changed and releases the slot once it is neither keyed nor blending. Many
 * tests compare channels with `<=` or subtract them, so the order of the `Channel` enumerators
 * must be kept.
 */
#include "engine/animation/Rig.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"

namespace {

/// The channel's place within its group: x, y, z or red, green, blue, alpha.
int Offset(Channel channel, Channel first) { return static_cast<int>(channel) - static_cast<int>(first); }

float& Part(Color& color, Channel channel) {
  // The array holds pointers so that the result refers to the colour itself and not to a temporary
  // copy.
  return *std::array{&color.r, &color.g, &color.b, &color.a}.at(Offset(channel, Channel::Red));
}

Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

bool IsColor(Channel channel) { return channel >= Channel::Red && channel <= Channel::Alpha; }

void Tint(const Object& top, Channel channel, float value) {
  // Inactive objects are included, so a piece that is shown later already has the right colour.
  top.Visit(Inactive::Include, [&](const Object& object) {
    if (const Handle<Graphic> graphic = object.Get<Graphic>()) Part(graphic->color, channel) = value;
  });
}

// `Read` and `Write` use these components without looking whether they are there, so a wrong
// target has to be caught at binding.
void CheckTarget(const AnimationClip::Track& track, const Object& object) {
  if (track.channel == Channel::Size && !object.Get<Camera>()) track.target.Fail("only a camera has a size");
  if (track.channel == Channel::Sprite && !object.Get<SpriteRenderer>()) track.target.Fail("it has no sprite");
  if (IsColor(track.channel) && !object.GetBeneath<Graphic>(Inactive::Include)) track.target.Fail("it has no colour");
}

}  // namespace

// The binding points to the track, so the clip must outlive it.
std::optional<Rig::Binding> Rig::Bind(const AnimationClip::Track& track, const Object& top) {
  const Handle<Object> object = FindTarget(track.target, top);
  if (!object) return std::nullopt;
  CheckTarget(track, *object);
  Binding binding{&track, SlotOf(object, track.channel)};
  // Needs the slot first, because its channel and object decide what a name stands for.
  for (const Data& name : track.names) binding.meanings.push_back(Meaning(name, slots_[binding.slot]));
  return binding;
}

Handle<Object> Rig::FindTarget(const Data& name, const Object& top) {
  // The empty handle added here also remembers a target that is absent, so it is searched for only
  // once. The key is the whole text: 'arm' and 'arm?' are separate entries, though both look for
  // 'arm'.
  const auto [known, added] = targets_.try_emplace(name.text());
  if (!added) return known->second;
  const bool optional = name.text().ends_with('?');
  const std::string path = name.text().substr(0, name.text().size() - (optional ? 1 : 0));
  known->second = path == "." ? const_cast<Object&>(top) : top.Find(path);
  if (!known->second && !optional) name.Fail("'" + top.name() + "' has no piece '" + path + "' to animate");
  return known->second;
}

int Rig::SlotOf(const Handle<Object>& object, Channel channel) {
  const auto found =
      std::ranges::find_if(slots_, [&](const Slot& slot) { return slot.channel == channel && slot.object == object; });
  // Taken before the push, which may move the slots and leave `found` dangling. For a new slot it
  // is the old size, which is where the push puts it.
  const auto index = static_cast<int>(found - slots_.begin());
  if (found == slots_.end()) slots_.push_back({object, channel});
  return index;
}

float Rig::Meaning(const Data& name, const Slot& slot) {
  if (slot.channel == Channel::Sprite) return SpriteIndex(ReadAs<SpriteRef>(name));
  for (int index = 0; index < slot.object->childCount(); ++index) {
    if (slot.object->child(index)->name() == name.text()) return static_cast<float>(index);
  }
  if (name.text() != "none") name.Fail("'" + slot.object->name() + "' has no child '" + name.text() + "' to show");
  // No child has this index, so `Write` then hides them all.
  return -1;
}

float Rig::SpriteIndex(const SpriteRef& sprite) {
  const auto index = std::ranges::find(sprites_, sprite) - sprites_.begin();
  // Sprites are only ever appended, so the numbers held by bindings and slots stay valid.
  if (index == std::ssize(sprites_)) sprites_.push_back(sprite);
  return static_cast<float>(index);
}

void Rig::Redirect(const Copies& copies) {
  for (Slot& slot : slots_) ::Redirect(slot.object, copies);
}

void Rig::BeginBlend(const Binding& binding, float seconds) {
  Slot& slot = slots_[binding.slot];
  // Channels from `Active` on are switched or chosen by index, and values in between would mean
  // nothing.
  if (slot.channel >= Channel::Active || !slot.object) return;
  // Has to come before `value` is read, since a slot that was free gets its starting value there.
  Take(binding.slot);
  slot.blendFrom = slot.value;
  slot.blendLeft = slot.blendSeconds = seconds;
}

void Rig::Key(const Binding& binding, float time) {
  Slot& slot = slots_[binding.slot];
  if (!slot.object) return;
  Take(binding.slot);
  const float value = binding.track->Sample(time);
  // On a track with names, the sample is an index into them and not the value itself.
  slot.goal = binding.meanings.empty() ? value : binding.meanings[static_cast<std::size_t>(value)];
  slot.keyed = true;
}

void Rig::Take(int index) {
  Slot& slot = slots_[index];
  if (std::exchange(slot.driven, true)) return;
  // The rest pose is whatever the scene or a script has left, so both can place what clips also move.
  slot.rest = Read(slot);
  // Follows the reading of `rest`, which is itself the neutral value on the absolute channels. The
  // result stands for what the object shows now, so a blend starts without a jump.
  slot.value = Neutral(slot);
  slot.blendLeft = 0;
  driven_.push_back(index);
}

void Rig::Apply(float seconds) {
  for (const int index : driven_) {
    Slot& slot = slots_[index];
    const bool keyed = std::exchange(slot.keyed, false);
    // A taken slot without a key heads back to its rest pose.
    float value = keyed ? slot.goal : Neutral(slot);
    slot.blendLeft = std::max(slot.blendLeft - seconds, 0.F);
    if (slot.blendLeft > 0) {
      // The weight of the old value falls from 1 to 0. From 4 to 0 with half the time left it is
      // 0.5, which gives 2. A blend of 0 seconds never gets as far as this division.
      value = std::lerp(value, slot.blendFrom, Eased(Ease::InOutQuad, slot.blendLeft / slot.blendSeconds));
    }
    if (std::exchange(slot.value, value) != value && slot.object) Write(slot);
    // Let go only when the neutral value has been reached, so the next `Take` doesn't mistake a
    // half-way pose for the rest pose.
    slot.driven = keyed || slot.blendLeft > 0;
  }
  std::erase_if(driven_, [&](int index) { return !slots_[index].driven; });
}

// Positions and angles are offsets, scales are factors, and the others are absolute.
float Rig::Neutral(const Slot& slot) {
  if (slot.channel <= Channel::TurnY) return 0;
  return slot.channel <= Channel::ScaleY ? 1 : slot.rest;
}

float Rig::Read(const Slot& slot) {
  const Object& object = *slot.object;
  if (slot.channel <= Channel::Z) return object.localPosition()[Offset(slot.channel, Channel::X)];
  // The turn channels count the axes downwards, starting from 2.
  if (slot.channel <= Channel::TurnY) return object.localAngles()[2 - Offset(slot.channel, Channel::Turn)];
  if (slot.channel <= Channel::ScaleY) return object.localScale()[Offset(slot.channel, Channel::ScaleX)];
  if (IsColor(slot.channel)) return Part(object.GetBeneath<Graphic>(Inactive::Include)->color, slot.channel);
  if (slot.channel == Channel::Size) return object.Get<Camera>()->size;
  if (slot.channel == Channel::Active) return object.activeSelf() ? 1 : 0;
  if (slot.channel == Channel::Sprite) return SpriteIndex(object.Get<SpriteRenderer>()->sprite);
  for (int index = 0; index < object.childCount(); ++index) {
    if (object.child(index)->activeSelf()) return static_cast<float>(index);
  }
  return -1;
}

void Rig::Write(const Slot& slot) const {
  Object& object = *slot.object;
  const Channel channel = slot.channel;
  if (channel <= Channel::Z) {
    object.SetLocalPosition(With(object.localPosition(), Offset(channel, Channel::X), slot.rest + slot.value));
  } else if (channel <= Channel::TurnY) {
    object.SetLocalAngles(With(object.localAngles(), 2 - Offset(channel, Channel::Turn), slot.rest + slot.value));
  } else if (channel <= Channel::ScaleY) {
    // Multiplied where positions are added: a rest of 2 and a value of 1.5 give a scale of 3.
    object.SetLocalScale(With(object.localScale(), Offset(channel, Channel::ScaleX), slot.rest * slot.value));
  } else if (IsColor(channel)) {
    Tint(object, channel, slot.value);
  } else if (channel == Channel::Size) {
    object.Get<Camera>()->size = slot.value;
  } else if (channel == Channel::Active) {
    object.SetActive(slot.value != 0);
  } else if (channel == Channel::Sprite) {
    object.Get<SpriteRenderer>()->sprite = sprites_[static_cast<std::size_t>(slot.value)];
  } else {
    for (int index = 0; index < object.childCount(); ++index) {
      object.child(index)->SetActive(index == static_cast<int>(slot.value));
    }
  }
}
