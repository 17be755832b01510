#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/core/Event.h"

class Template;

struct PlayOptions {
  /// By default the first layer that has the state.
  std::optional<int> layer;
  /// The share of the clip to start at. Without it, a state that is under way just goes on.
  std::optional<float> at;
  /// Overrides the state's own.
  std::optional<bool> loop;
};

/// What a layer plays. All is empty or 0 when it plays nothing.
struct StateInfo {
  std::string_view name;
  std::string_view clip;
  float length = 0;    ///< The clip's, in seconds.
  float progress = 0;  ///< 1 after one pass, and counting on.
};

/// Plays clips on its object and those beneath it, led by a state machine or directly. A request takes effect at its
/// next update, which follows the scripts' in each frame. An unknown name is harmless and is reported as missing.
class Animator : public Component {
 public:
  static void Describe(Schema<Animator>& schema);

  /// Also drops what was queued.
  void Play(std::string_view state, const PlayOptions& options = {});
  /// Plays it once the state before it has come to the end of a pass.
  void Queue(std::string_view state, const PlayOptions& options = {});
  /// Glides over during that share of the current clip's length; until then the old state counts as current.
  void CrossFade(std::string_view state, float share);

  // These are reset when the object is deactivated. One name can be both a bool and a trigger.
  void SetBool(std::string_view name, bool value) { Set(name, Kind::Bool, value ? 1 : 0); }
  void SetInt(std::string_view name, int value) { Set(name, Kind::Number, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value) { Set(name, Kind::Number, value); }
  void SetTrigger(std::string_view name) { Set(name, Kind::Trigger, 1); }
  void ResetTrigger(std::string_view name) { Set(name, Kind::Trigger, 0); }
  bool GetBool(std::string_view name) const { return Get(name, Kind::Bool) != 0; }
  int GetInt(std::string_view name) const { return static_cast<int>(Get(name, Kind::Number)); }
  float GetFloat(std::string_view name) const { return Get(name, Kind::Number); }

  StateInfo Current(int layer = 0) const;
  /// The state that a cross-fade leads to.
  StateInfo Next(int layer = 0) const;
  bool HasState(std::string_view name) const;
  /// Nothing if there is no such clip.
  const AnimationClip* FindClip(std::string_view name) const;
  /// Of the clip, or else the state, of that name; 0 if there is none.
  float ClipLength(std::string_view name) const;
  /// The same for the first animator in a template.
  static float ClipLength(const Template& source, std::string_view name);

  float speed = 1;
  bool unscaled = false;
  /// Raised with the state's name each time the first layer comes to the end of a pass.
  Event<std::string_view> completed;

 private:
  friend class Engine;

  using Graph = AnimationGraph;
  using Kind = Graph::Kind;

  struct Request {
    int state = Graph::kNone;
    PlayOptions options;
    std::optional<float> fadeSeconds;
  };

  struct Playhead {
    int state = Graph::kNone;
    bool loop = false;
    bool fresh = true;  ///< Its enter calls and its cues at the very start are still to come.
    double time = 0;
  };

  struct Lane {
    Playhead now;
    Playhead fading;
    float fadeLeft = 0;
    std::optional<Request> request;
    std::vector<Request> queue;
    double queueWaitsUntil = 0;  ///< In passes of the state that plays now.
  };

  static void UpdateAll();

  void OnCreate() override;
  void OnDisable() override;
  void Reset();
  void PlayState(const std::string& state) { Play(state); }
  void TurnOn(const std::string& name) { SetBool(name, true); }
  void TurnOff(const std::string& name) { SetBool(name, false); }
  void Trigger(const std::string& name) { SetTrigger(name); }

  std::optional<std::pair<int, Request>> Locate(std::string_view state, const PlayOptions& options) const;
  void Set(std::string_view name, Kind kind, float value);
  float Get(std::string_view name, Kind kind) const;
  void ReportUnknown(std::string_view what, std::string_view name) const;

  void Update();
  void ChooseState(int layer);
  const Graph::Exit* OpenExit(int layer) const;
  bool Holds(const Graph::Condition& condition, int layer) const;
  bool IsTrigger(const Graph::Condition& condition) const;
  void Enter(int layer, const Request& request);
  void Advance(int layer, float seconds);
  void GatherCues(const Graph::Clip& clip, const Playhead& before, double now);
  void MakeCalls();

  const Graph::Clip* ClipOf(int layer, const Playhead& playhead) const;
  bool HasPlayedOnce(int layer) const;
  StateInfo Info(int layer, const Playhead& playhead) const;

  Graph graph_;
  float blend_ = 0.15F;
  float offset_ = 0;
  std::array<Lane, Graph::kLayers> lanes_;
  bool posed_ = false;
  // Gathered during an update and dealt with after it, when scripts can safely call back.
  std::vector<int> usedTriggers_;
  std::vector<const Action*> calls_;
  int completedState_ = Graph::kNone;
};
