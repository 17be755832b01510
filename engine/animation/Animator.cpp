/*
 * Runs both layers' state machines and turns the playing clips into rig keys, calls and an event.
 * Requests from outside only wait in a layer's lane. `Update` then picks each layer's state, moves
 * its time on and keys the rig. Only after both layers does it clear the used triggers, apply the
 * rig and make the gathered calls, so what a script sets off there is taken up by a later update.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"

REGISTER_COMPONENT(Animator);

namespace {

/// The number of passes finished by `time`.
double Passes(double time, float length) { return std::floor((time + 1e-5) / length); }

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
  schema
      .CreateOrder(-1000)  // Scripts talk to their animators as they are created.
      .Field("speed", &Animator::speed)
      .Field("unscaled", &Animator::unscaled)
      .Field("blend", &Animator::blend_)
      .Field("offset", &Animator::offset_)
      .Remainder(&Animator::graph_)
      .Operation("Play", &Animator::PlayState)
      .Operation("SetTrigger", &Animator::Trigger)
      .Operation("TurnOn", &Animator::TurnOn)
      .Operation("TurnOff", &Animator::TurnOff);
}

void Animator::OnCreate() {
  Service<Roster<Animator>>().Add(this);
  Reset();
}

void Animator::OnDisable() {
  // Disabling the component alone keeps its states and parameters.
  if (!object().active()) Reset();
}

void Animator::Reset() {
  // Has to come before `Enter`, which then skips the blend, so that the default state shows at
  // once.
  posed_ = false;
  for (Graph::Parameter& parameter : graph_.parameters) parameter.value = 0;
  for (int layer = 0; layer < Graph::kLayers; ++layer) {
    lanes_[layer] = {};
    const int state = graph_.layers[layer].defaultState;
    if (state != Graph::kNone) Enter(layer, {state, {.at = offset_}});
  }
}

void Animator::Play(std::string_view state, const PlayOptions& options) {
  if (const auto found = Locate(state, options)) {
    // One request is kept for each layer, so a later one before the next update replaces it.
    lanes_[found->first].request = found->second;
    lanes_[found->first].queue.clear();
  }
}

void Animator::Queue(std::string_view state, const PlayOptions& options) {
  const auto found = Locate(state, options);
  if (!found) return;
  Lane& lane = lanes_[found->first];
  const Graph::Clip* clip = ClipOf(found->first, lane.now);
  if (lane.queue.empty()) {
    // Lets a looping state finish the pass it is in: at time 5 of a clip of length 2, 2 passes are
    // done, so the wait is for the third, at time 6. A state that plays once is waited for until
    // its only pass ends. Further entries leave this number alone, because `Enter` sets it anew
    // for them.
    lane.queueWaitsUntil = clip != nullptr && lane.now.loop ? Passes(lane.now.time, clip->source->length) + 1 : 1;
  }
  lane.queue.push_back(found->second);
  lane.queue.back().options.at = options.at.value_or(0);
}

void Animator::CrossFade(std::string_view state, float share) {
  if (auto found = Locate(state, {})) {
    // A share of 0.25 of a clip of 2 seconds gives a fade of 0.5. If no clip is current, the
    // length is 0 and the change is immediate. Unlike `Play`, this leaves the queue as it is.
    found->second.fadeSeconds = share * Current(found->first).length;
    lanes_[found->first].request = found->second;
  }
}

std::optional<std::pair<int, Animator::Request>> Animator::Locate(std::string_view state,
                                                                  const PlayOptions& options) const {
  for (int layer = 0; layer < Graph::kLayers; ++layer) {
    const int index = Graph::Find(graph_.layers[layer].states, state);
    // Without a wanted layer this compares `layer` with itself, so the first match wins. With one,
    // the same name in the other layer is passed over.
    if (index != Graph::kNone && options.layer.value_or(layer) == layer) return {{layer, {index, options}}};
  }
  ReportUnknown("state", state);
  return std::nullopt;
}

void Animator::Set(std::string_view name, Kind kind, float value) {
  const int index = graph_.FindParameter(name, kind);
  if (index == Graph::kNone) return ReportUnknown(EnumName(kind), name);
  graph_.parameters[index].value = value;
}

float Animator::Get(std::string_view name, Kind kind) const {
  const int index = graph_.FindParameter(name, kind);
  if (index == Graph::kNone) ReportUnknown(EnumName(kind), name);
  return index != Graph::kNone ? graph_.parameters[index].value : 0;
}

void Animator::ReportUnknown(std::string_view what, std::string_view name) const {
  if (std::ranges::count(graph_.ignored, name) == 0) Log::Missing("{} '{}' of {}", what, name, object().Path());
}

StateInfo Animator::Current(int layer) const {
  const Lane& lane = lanes_.at(layer);
  return Info(layer, lane.fadeLeft > 0 ? lane.fading : lane.now);
}

StateInfo Animator::Next(int layer) const {
  return lanes_.at(layer).fadeLeft > 0 ? Info(layer, lanes_[layer].now) : StateInfo();
}

// The names are views into the graph's strings, so the result must not outlive the animator.
StateInfo Animator::Info(int layer, const Playhead& playhead) const {
  if (playhead.state == Graph::kNone) return {};
  const std::string& name = graph_.layers[layer].states[playhead.state].name;
  const Graph::Clip* clip = ClipOf(layer, playhead);
  // A state without a clip still has its name, with length and progress 0.
  if (clip == nullptr) return {name};
  return {name, clip->name, clip->source->length, static_cast<float>(playhead.time / clip->source->length)};
}

bool Animator::HasState(std::string_view name) const {
  return std::ranges::any_of(
      graph_.layers, [&](const Graph::Layer& layer) { return Graph::Find(layer.states, name) != Graph::kNone; });
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
  const int clip = Graph::Find(graph_.clips, name);
  return clip != Graph::kNone ? graph_.clips[clip].source.get() : nullptr;
}

float Animator::ClipLength(std::string_view name) const {
  // A clip wins over a state of the same name.
  if (const AnimationClip* clip = FindClip(name)) return clip->length;
  const auto found = Locate(name, {});
  return found ? Info(found->first, {found->second.state}).length : 0;
}

float Animator::ClipLength(const Template& source, std::string_view name) {
  float length = 0;
  // The callback has no result of its own, so the length leaves through the captured variable.
  source.Inspect([&](Object& object) { length = object.GetBeneath<Animator>(Inactive::Include)->ClipLength(name); });
  return length;
}

const AnimationGraph::Clip* Animator::ClipOf(int layer, const Playhead& playhead) const {
  if (playhead.state == Graph::kNone) return nullptr;
  const int clip = graph_.layers[layer].states[playhead.state].clip;
  return clip != Graph::kNone ? &graph_.clips[clip] : nullptr;
}

void Animator::UpdateAll() {
  Service<Roster<Animator>>().ForEach([](Animator& animator) {
    if (animator.live()) Guard([&] { animator.Update(); });
  });
}

void Animator::Update() {
  const float seconds = unscaled ? Time::UnscaledDelta() : Time::Delta();
  for (int layer = 0; layer < Graph::kLayers; ++layer) {
    ChooseState(layer);
    Advance(layer, seconds * speed);
  }
  // Only now, so that both layers can answer one trigger.
  for (const int trigger : usedTriggers_) graph_.parameters[trigger].value = 0;
  usedTriggers_.clear();
  posed_ = true;
  // Blends get the seconds without `speed`, which changes the pace of the clips but not how long a
  // glide takes.
  graph_.rig.Apply(seconds);
  MakeCalls();
}

// A request comes first, then the queue, then the exits. While something is queued, no exit is
// even looked at, so conditions can't cut the wait short.
void Animator::ChooseState(int layer) {
  Lane& lane = lanes_[layer];
  if (const std::optional<Request> request = std::exchange(lane.request, std::nullopt)) {
    // Asking for the running state with another loop setting counts as a change and enters it
    // anew.
    const bool same =
        request->state == lane.now.state && request->options.loop.value_or(lane.now.loop) == lane.now.loop;
    // A state that plays once and has finished is no longer under way, so a plain `Play` starts it
    // again. A request that is dropped here still lets the queue and the exits have their turn.
    const bool underWay = same && (lane.now.loop || !HasPlayedOnce(layer));
    if (!underWay || request->options.at) return Enter(layer, *request);
  }
  if (!lane.queue.empty()) {
    const Graph::Clip* clip = ClipOf(layer, lane.now);
    if (clip != nullptr && Passes(lane.now.time, clip->source->length) < lane.queueWaitsUntil) return;
    // `Enter` reads the request by reference, so it has to leave the queue afterwards.
    Enter(layer, lane.queue.front());
    lane.queue.erase(lane.queue.begin());
  } else if (const Graph::Exit* exit = OpenExit(layer)) {
    for (const Graph::Condition& condition : exit->conditions) {
      // Only the triggers of the exit that is taken are used up. Others stay on until an exit
      // takes them or they are reset.
      if (IsTrigger(condition)) usedTriggers_.push_back(condition.parameter);
    }
    Enter(layer, {exit->state});
  }
}

const AnimationGraph::Exit* Animator::OpenExit(int layer) const {
  const int state = lanes_[layer].now.state;
  const auto open = [&](const Graph::Exit& exit) {
    return std::ranges::all_of(exit.conditions, [&](const Graph::Condition& one) { return Holds(one, layer); });
  };
  // A bool that stays on must not restart its state in every frame, nor let a later bool pull it away and back.
  bool settled = false;
  for (const Graph::Exit& exit : graph_.layers[layer].anyExits) {
    if (!open(exit)) continue;
    // A trigger is cleared after use, so it may restart even the current state without doing so in
    // each frame.
    if (std::ranges::any_of(exit.conditions, [&](const auto& one) { return IsTrigger(one); })) return &exit;
    // Say the list leads to A and then to B, and both bools are on. In B the first exit is taken.
    // In A it settles the matter, so B is passed over and only exits with a trigger, or the
    // state's own exits below, can still lead away.
    settled = settled || exit.state == state;
    if (!settled) return &exit;
  }
  if (state == Graph::kNone) return nullptr;
  const std::vector<Graph::Exit>& exits = graph_.layers[layer].states[state].exits;
  const auto found = std::ranges::find_if(exits, open);
  return found != exits.end() ? &*found : nullptr;
}

bool Animator::Holds(const Graph::Condition& condition, int layer) const {
  using Test = Graph::Condition::Test;
  // Comes before the lookup because this test needs no parameter, and its index may be `kNone`.
  if (condition.test == Test::End) return HasPlayedOnce(layer);
  const float value = graph_.parameters[condition.parameter].value;
  if (condition.test == Test::Less) return value < condition.value;
  if (condition.test == Test::Greater) return value > condition.value;
  // For `Unequal` the right side is false, so the result is true just when the values differ.
  return (value == condition.value) == (condition.test == Test::Equal);
}

bool Animator::IsTrigger(const Graph::Condition& condition) const {
  return condition.parameter != Graph::kNone && graph_.parameters[condition.parameter].kind == Kind::Trigger;
}

bool Animator::HasPlayedOnce(int layer) const {
  const Graph::Clip* clip = ClipOf(layer, lanes_[layer].now);
  // A state without a clip counts as finished, so its `End` exits open at once and don't wait
  // forever.
  return clip == nullptr || Passes(lanes_[layer].now.time, clip->source->length) >= 1;
}

void Animator::Enter(int layer, const Request& request) {
  Lane& lane = lanes_[layer];
  const Graph::State& state = graph_.layers[layer].states[request.state];
  // The new playhead has `fresh` set by default, which makes the next `Advance` gather the enter
  // calls.
  lane.fading = std::exchange(lane.now, {request.state, request.options.loop.value_or(state.loop)});
  // Without a cross-fade this is 0, so the new state is current at once, even while the rig still
  // glides.
  lane.fadeLeft = request.fadeSeconds.value_or(0);
  // The old number counted passes of the state just left. What is still queued now waits for the
  // new state's first pass.
  lane.queueWaitsUntil = 1;
  // Needs `lane.now` to be set already, as the length is that of the new clip: 0.5 of 2 seconds
  // starts at 1.
  lane.now.time = request.options.at.value_or(0) * Info(layer, lane.now).length;
  if (!posed_) return;  // Nobody has seen a pose to glide from.
  const float seconds = request.fadeSeconds.value_or(state.blend.value_or(blend_));
  // The old clip's channels blend too, so those that the new clip doesn't move glide back to rest
  // instead of jumping.
  for (const Graph::Clip* clip : {ClipOf(layer, lane.fading), ClipOf(layer, lane.now)}) {
    if (clip == nullptr) continue;
    for (const Rig::Binding& binding : clip->bindings) graph_.rig.BeginBlend(binding, seconds);
  }
}

void Animator::Advance(int layer, float seconds) {
  Lane& lane = lanes_[layer];
  if (lane.now.state == Graph::kNone) return;
  const Graph::State& state = graph_.layers[layer].states[lane.now.state];
  const Playhead before = lane.now;
  lane.now.fresh = false;
  // With a negative speed the time stops at 0.
  lane.now.time = std::max(lane.now.time + seconds * state.speed, 0.0);
  lane.fadeLeft -= std::min(lane.fadeLeft, seconds);
  if (before.fresh) {
    for (const Action& action : state.enter) calls_.push_back(&action);
  }
  const Graph::Clip* clip = ClipOf(layer, lane.now);
  if (clip == nullptr) return;

  const float length = clip->source->length;
  const double passesBefore = Passes(before.time, length);
  // The time of a state that plays once keeps growing, so only its first end counts. From 3.9 to
  // 4.1 with a length of 2, the second pass ends: that counts for a loop and not otherwise.
  const bool passEnded = Passes(lane.now.time, length) > passesBefore && (before.loop || passesBefore == 0);
  if (layer == 0 && passEnded) completedState_ = lane.now.state;
  GatherCues(*clip, before, lane.now.time);
  // Without a loop the time isn't wrapped, so the track is also sampled past the clip's length.
  // The nudge keeps rounding from leaving it just short of a key.
  const auto time = static_cast<float>(before.loop ? std::fmod(lane.now.time, length) : lane.now.time + 1e-5);
  for (const Rig::Binding& binding : clip->bindings) graph_.rig.Key(binding, time);
}

void Animator::GatherCues(const Graph::Clip& clip, const Playhead& before, double now) {
  if (clip.cues.empty()) return;
  const float length = clip.source->length;
  const int firstPass = before.loop ? static_cast<int>(Passes(before.time, length)) : 0;
  const int lastPass = before.loop ? static_cast<int>(Passes(now, length)) : 0;
  // One step can cross the end of a loop. From 1.8 to 2.6 with a length of 2, passes 0 and 1 are
  // searched: a cue at 0.5 is past in the first and due at 2.5 in the second.
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    for (std::size_t index = 0; index < clip.cues.size(); ++index) {
      const double moment = static_cast<double>(pass) * length + clip.source->cues[index].time;
      // In a fresh state a cue exactly at the starting time is still due. Later on, the step
      // before has already called it.
      const bool past = before.fresh ? moment < before.time : Time::Reached(before.time, moment);
      if (!past && Time::Reached(now, moment)) calls_.push_back(&clip.cues[index]);
    }
  }
}

void Animator::MakeCalls() {
  // Actions may play states or set parameters here, since neither adds to the list being walked.
  for (const Action* action : calls_) (*action)();
  calls_.clear();
  // Cleared before the event is raised, so that its handlers find no completion left over.
  const int state = std::exchange(completedState_, Graph::kNone);
  if (state != Graph::kNone) completed.Raise(graph_.layers[0].states[state].name);
}
