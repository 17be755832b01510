/*
 * Describes a two-layer state machine whose parts refer to each other by index. A state gives its
 * clip, an exit its target state within the same layer, and a condition its parameter as a
 * position in the vectors here. Reordering or removing entries therefore breaks whatever points at
 * them. The clips' bindings hold slot numbers of `rig` in the same way.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/scene/Action.h"

/// An animator's data (see docs/content.md), checked and tied to its objects.
struct AnimationGraph {
  static constexpr int kLayers = 2;
  static constexpr int kNone = -1;

  struct Clip {
    std::string name;
    std::shared_ptr<const AnimationClip> source;
    std::vector<Rig::Binding> bindings;
    std::vector<Action> cues;  ///< One for each of the source's.
  };

  enum class Kind { Bool, Trigger, Number };

  struct Parameter {
    std::string name;
    Kind kind;
    float value = 0;
  };

  struct Condition {
    enum class Test { Equal, Unequal, Less, Greater, End };

    Test test;
    // Must be a real index for each test but `End`, as the value is looked up without a check.
    int parameter = kNone;
    float value = 0;
  };

  struct Exit {
    // All must hold, so an exit without conditions is open at once.
    std::vector<Condition> conditions;
    int state;
  };

  struct State {
    std::string name;
    int clip = kNone;
    bool loop = false;
    float speed = 1;
    // When empty, the animator's own blend time applies.
    std::optional<float> blend;
    std::vector<Exit> exits;
    std::vector<Action> enter;
  };

  struct Layer {
    std::vector<State> states;
    std::vector<Exit> anyExits;
    int defaultState = kNone;
  };

  /// The index of the item with that name, or `kNone`.
  template <class Item>
  static int Find(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found != items.end() ? static_cast<int>(found - items.begin()) : kNone;
  }
  int FindParameter(std::string_view name, Kind kind) const;

  Rig rig;
  std::vector<Clip> clips;
  std::vector<Parameter> parameters;
  std::array<Layer, kLayers> layers;
  std::vector<std::string> ignored;
};

template <>
struct Codec<AnimationGraph> {
  static void Read(AnimationGraph& graph, const Data& data, const Scope& scope);
  static void Redirect(AnimationGraph& graph, const Copies& copies);
};
