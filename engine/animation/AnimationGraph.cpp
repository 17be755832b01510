/*
 * Builds an `AnimationGraph` from its data. `Codec::Read` has a `GraphReader` read the clips
 * first, then the base layer and the overlay, because states refer to clips by index. Exits refer
 * to states, and conditions to parameters, by index as well, so these lists may grow but not be
 * reordered. Both layers share one list of parameters, which fills up as conditions mention them.
 * `Redirect` later points a copied graph at the copied objects.
 */
#include "engine/animation/AnimationGraph.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace {

using Graph = AnimationGraph;
using Test = Graph::Condition::Test;

// "!=" must come before "=", which would split "mode!=2" into "mode!" and "2".
constexpr std::array<std::pair<std::string_view, Test>, 4> kComparisons{
    {{"!=", Test::Unequal}, {"=", Test::Equal}, {"<", Test::Less}, {">", Test::Greater}}};

constexpr std::array<std::string_view, 4> kKeywords{"and", "end", "not", "trigger"};

class GraphReader {
 public:
  GraphReader(Graph& graph, const Scope& scope) : graph_(graph), scope_(scope) {}

  void ReadClip(const std::string& name, const Data& data) {
    Graph::Clip clip{name, AnimationClip::Read(data)};
    for (const AnimationClip::Track& track : clip.source->tracks) {
      // A track that gets no binding is left out, so `bindings` need not line up with the source's
      // tracks.
      if (auto binding = graph_.rig.Bind(track, scope_.self())) clip.bindings.push_back(std::move(*binding));
    }
    for (const AnimationClip::Cue& cue : clip.source->cues) clip.cues.push_back(ReadAs<Action>(cue.action, scope_));
    graph_.clips.push_back(std::move(clip));
  }

  void ReadLayer(Graph::Layer& layer, const Data& data) {
    // Each clip is also a state of its own name, so a clip that needs no settings or exits need
    // not be listed under `states`.
    const Data states = data["states"];
    // All names first, since an exit may lead to a state that is written below it.
    for (const Graph::Clip& clip : graph_.clips) AddState(layer, clip.name);
    for (const auto& [name, state] : states.entries()) AddState(layer, name.text());
    // Filled in once the list is complete, since `ReadState` holds a reference into it that a
    // further state could leave dangling.
    for (const auto& [name, state] : states.entries())
      ReadState(layer, layer.states[StateOf(layer, name)], state, states);
    layer.anyExits = ReadExits(layer, data["any"]);
    if (data["default"]) layer.defaultState = StateOf(layer, data["default"]);
  }

 private:
  void AddState(Graph::Layer& layer, const std::string& name) const {
    if (Graph::Find(layer.states, name) != Graph::kNone) return;
    const int clip = Graph::Find(graph_.clips, name);
    layer.states.push_back({name, clip, clip != Graph::kNone && graph_.clips[clip].source->loop});
  }

  // Plain text is short for a clip's name. With `like`, the other state's data is read into this
  // one first and its own entries go on top: `{like: walk, speed: 2}` has the clip and exits of
  // walk but a speed of 2.
  void ReadState(const Graph::Layer& layer, Graph::State& state, const Data& data, const Data& all, int depth = 0) {
    if (data.isText()) return SetClip(state, data);
    data.AllowOnly({"like", "clip", "loop", "speed", "blend", "on", "enter"});
    if (const Data like = data["like"]) {
      // Circles are found by depth alone: nine `like`s in a row pass, and a tenth fails even
      // without a circle.
      if (depth > 8) like.Fail("these states are like each other in a circle");
      // Called for its check; the index is not needed.
      StateOf(layer, like);
      // The other state may exist through its clip alone, with nothing written under `states`, so
      // the clip is taken from its name.
      if (Graph::Find(graph_.clips, like.text()) != Graph::kNone) SetClip(state, like);
      ReadState(layer, state, all[like.text()], all, depth + 1);
    }
    // Before `loop`, because `SetClip` resets that to the clip's own. A new clip thus also drops a
    // `loop` taken over through `like`.
    if (data["clip"]) SetClip(state, data["clip"]);
    if (data["loop"]) state.loop = data["loop"].flag();
    if (data["speed"]) state.speed = data["speed"].number();
    if (data["blend"]) state.blend = data["blend"].number();
    // Replaces the actions taken over through `like`, whereas exits add up.
    if (data["enter"]) state.enter = ReadAs<std::vector<Action>>(data["enter"], scope_);
    const std::vector<Graph::Exit> exits = ReadExits(layer, data["on"]);
    // A state's own exits go ahead of those it took over.
    state.exits.insert(state.exits.begin(), exits.begin(), exits.end());
  }

  void SetClip(Graph::State& state, const Data& name) const {
    state.clip = Graph::Find(graph_.clips, name.text());
    if (state.clip == Graph::kNone) name.Fail("no clip '" + name.text() + "'");
    state.loop = graph_.clips[state.clip].source->loop;
  }

  static int StateOf(const Graph::Layer& layer, const Data& name) {
    const int state = Graph::Find(layer.states, name.text());
    if (state == Graph::kNone) name.Fail("no state '" + name.text() + "'");
    return state;
  }

  std::vector<Graph::Exit> ReadExits(const Graph::Layer& layer, const Data& data) {
    std::vector<Graph::Exit> exits;
    for (const auto& [conditions, state] : data.entries()) {
      Graph::Exit& exit = exits.emplace_back(Graph::Exit{.state = StateOf(layer, state)});
      // "grounded and speed>0.5" becomes two conditions: the flag `grounded` equal to 1, and the
      // number `speed` greater than 0.5. The spaces around the word keep a name such as `landed`
      // whole.
      for (const std::string_view text : Split(conditions.text(), " and ")) {
        exit.conditions.push_back(ReadCondition(text, conditions));
      }
    }
    return exits;
  }

  // Keywords are tried before signs, and what is left is taken for a flag that must be set. Flags
  // and triggers are compared as numbers, so "not grounded" tests for 0.
  Graph::Condition ReadCondition(std::string_view text, const Data& place) {
    if (text == "end") return {Test::End};
    if (text.starts_with("trigger ")) return {Test::Equal, Declare(text.substr(8), Graph::Kind::Trigger, place), 1};
    if (text.starts_with("not ")) return {Test::Equal, Declare(text.substr(4), Graph::Kind::Bool, place), 0};
    for (const auto& [sign, test] : kComparisons) {
      if (const auto sides = Split(text, sign); sides.size() == 2) {
        return {test, Declare(sides[0], Graph::Kind::Number, place), place.WithText(sides[1]).number()};
      }
    }
    return {Test::Equal, Declare(text, Graph::Kind::Bool, place), 1};
  }

  /// A condition made of keywords and signs alone would name a parameter that nothing sets, and never hold.
  int Declare(std::string_view name, Graph::Kind kind, const Data& place) {
    const auto inWord = [](char letter) {
      // `isalnum` is undefined for a negative `char`, hence the cast.
      return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_';
    };
    const bool word = !name.empty() && std::ranges::all_of(name, inWord);
    // Also catches signs that are not known: "speed<=2" is split at "=", and "speed<" is no word.
    if (!word || std::ranges::count(kKeywords, name) > 0) {
      place.Fail(fmt::format("'{}' is no parameter's name in the condition '{}'", name, place.text()));
    }
    // Added at its first mention; later ones find the same index. The kind counts too, so a flag
    // and a trigger called `jump` are two parameters.
    if (graph_.FindParameter(name, kind) == Graph::kNone) graph_.parameters.push_back({std::string(name), kind});
    return graph_.FindParameter(name, kind);
  }

  Graph& graph_;
  const Scope& scope_;
};

}  // namespace

int AnimationGraph::FindParameter(std::string_view name, Kind kind) const {
  const auto found = std::ranges::find_if(
      parameters, [&](const Parameter& parameter) { return parameter.kind == kind && parameter.name == name; });
  return found != parameters.end() ? static_cast<int>(found - parameters.begin()) : kNone;
}

void Codec<AnimationGraph>::Read(AnimationGraph& graph, const Data& data, const Scope& scope) {
  data.AllowOnly({"default", "clips", "states", "any", "overlay", "ignored"});
  data["overlay"].AllowOnly({"default", "states", "any"});
  GraphReader reader(graph, scope);
  const Data clips = data["clips"];
  for (const auto& [name, clip] : clips.entries()) reader.ReadClip(name.text(), clip);
  // The base layer is written at the top level of the data, beside the clips, and the overlay in a
  // map of its own.
  reader.ReadLayer(graph.layers[0], data);
  if (data["overlay"]) reader.ReadLayer(graph.layers[1], data["overlay"]);
  const Data ignored = data["ignored"];
  // The names alone are kept; the reasons are for whoever reads the data.
  for (const auto& [name, reason] : ignored.entries()) graph.ignored.push_back(name.text());
}

void Codec<AnimationGraph>::Redirect(AnimationGraph& graph, const Copies& copies) {
  graph.rig.Redirect(copies);
  // The `::` is needed, as this member hides the free function of the same name. The clips' shared
  // sources are left alone, since they know their targets only by name.
  for (Graph::Clip& clip : graph.clips) ::Redirect(clip.cues, copies);
  for (Graph::Layer& layer : graph.layers) {
    for (Graph::State& state : layer.states) ::Redirect(state.enter, copies);
  }
}
