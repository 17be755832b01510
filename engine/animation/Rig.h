#pragma once

#include <map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Object.h"

/// The channels of the objects that one animator moves. It eases each from pose to pose, writes only what changes, and
/// lets go of a channel that is no longer keyed once it is back at rest.
class Rig {
 public:
  /// A track of a clip, tied to this rig's objects.
  struct Binding {
    const AnimationClip::Track* track;
    int slot;
    std::vector<float> meanings;  ///< Of the track's names.
  };

  /// Nothing if an optional target is absent.
  std::optional<Binding> Bind(const AnimationClip::Track& track, const Object& top);
  void Redirect(const Copies& copies);

  /// Lets the track's channel glide from where it is to whatever follows.
  void BeginBlend(const Binding& binding, float seconds);
  /// A later key of the same channel overrides an earlier one.
  void Key(const Binding& binding, float time);
  /// Writes the pose that has been keyed since the last call.
  void Apply(float seconds);

 private:
  struct Slot {
    Handle<Object> object;
    Channel channel;
    bool driven = false;
    bool keyed = false;
    float rest = 0;
    float value = 0;  ///< As last written, like the keys: relative to `rest` on the relative channels.
    float goal = 0;
    float blendFrom = 0, blendLeft = 0, blendSeconds = 0;
  };

  Handle<Object> FindTarget(const Data& name, const Object& top);
  int SlotOf(const Handle<Object>& object, Channel channel);
  float Meaning(const Data& name, const Slot& slot);
  float SpriteIndex(const SpriteRef& sprite);

  void Take(int index);
  static float Neutral(const Slot& slot);
  float Read(const Slot& slot);
  void Write(const Slot& slot) const;

  std::map<std::string, Handle<Object>> targets_;
  std::vector<Slot> slots_;
  std::vector<int> driven_;
  std::vector<SpriteRef> sprites_;
};
