// The scripts of the scenes Stroll and Chase in tests/content/scenes.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/device/Store.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/tween/Motions.h"

namespace {

// Walks to the goal, plays the sound on its own object and, once that has ended, loads the next
// scene.
class Stroll : public Component {
 public:
  static void Describe(Schema<Stroll>& schema) {
    schema.Field("walker", &Stroll::walker_).Field("goal", &Stroll::goal_).Field("next", &Stroll::next_);
  }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    walker_->SetBool("WalkBool", true);
    // The routine rests here until the move is done, so the walk flag is on exactly while the
    // walker moves.
    co_await Move(walker_, goal_, 2).Eased(Ease::Linear);
    walker_->SetBool("WalkBool", false);
    const Handle<AudioSource> sound = object().Get<AudioSource>();
    sound->Play();
    co_await *sound;
    World::Load(next_);
  }

  Handle<Animator> walker_;
  Handle<Object> goal_;
  std::string next_;
};
REGISTER_COMPONENT(Stroll);

/// Stores all that reaches it, where a test can read it from a trace or from the saved settings.
class Chase : public Component {
 private:
  // Counts in the store and not in a member, so the number can be read from outside the component.
  static void Count(const std::string& key) { Store::Set(key, Store::GetInt(key) + 1); }

  void OnUpdate() override {
    // Writes only on a change, so that a trace is not filled with the same value each frame.
    if (Store::GetInt("width") != Screen::Size().x) Store::Set("width", Screen::Size().x);
    if (Input::KeyWentDown("Escape")) Count("backs");
    if (!Input::PointerWentDown()) return;
    // A press more than one unit from the object is a miss and leaves no mark.
    if (glm::distance(Camera::Main()->ScreenToWorld(Input::PointerPosition()), Vec2(object().position())) > 1) return;
    Count("hits");
    // Braces fix the order: x is drawn before y. With round brackets the compiler could swap the
    // two, and the same random seed could lead to another place.
    const Vec2 place{Random::Range(-5, 5), Random::Range(-4, 4)};
    object().SetPosition(place);
    Store::Set("x", place.x);
  }

  void OnApplicationPause(bool paused) override { Count(paused ? "pauses" : "resumes"); }
  void OnApplicationQuit() override { Count("quits"); }
};
REGISTER_COMPONENT(Chase);

}  // namespace
