/*
 * Runs the frame of the whole engine: `Start` loads the first scene, `Step` calls the subsystems
 * in a fixed order, and `Draw` shows the outcome without advancing time. The subsystems are
 * reached as services and statics and share the clocks in `Time::state()`. The order within `Step`
 * is what lets later parts see the work of earlier ones in the same frame.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Listener.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/device/Store.h"
#include "engine/device/Web.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Notices.h"
#include "engine/scene/Reaper.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/DeveloperOverlay.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEvents.h"

namespace {

constinit Engine* current = nullptr;

}  // namespace

Engine::Engine(const Platform& platform, EngineOptions options) : platform_(platform), options_(std::move(options)) {
  current = this;
  Random::Seed(options_.seed);
}

Engine::~Engine() {
  // Routines hold on to components, and components to services.
  Service<Scheduler>().Clear();
  // Components go while the services still exist, and `current` is cleared last, so destructors
  // that run here can still call `Current`.
  World::Clear();
  services_.EndAll();
  current = nullptr;
}

Engine& Engine::Current() {
  if (current == nullptr) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::Start(std::string_view firstScene) {
  StartupHook::RunAll(StartupMoment::BeforeFirstScene);
  // Loaded to its end right here, without steps; a later scene gets one `AdvanceLoading` a frame
  // from `Step`.
  const std::shared_ptr<SceneLoad> load = World::Load(firstScene);
  if (!load) {
    Log::Missing("scene {}", firstScene);
    return false;
  }
  while (!load->done) World::AdvanceLoading();
  if (load->failed) return false;
  StartupHook::RunAll(StartupMoment::AfterFirstScene);
  return true;
}

void Engine::Step() {
  // Returns before the clocks move, so paused time is never caught up on.
  if (paused_) return;
  Notices& notices = Service<Notices>();
  Scheduler& scheduler = Service<Scheduler>();

  AdvanceClocks();
  Listener::AdvanceSources();
  World::AdvanceLoading();
  Web::Deliver();
  notices.Start();
  StepPhysics();
  Input::BeginFrame();
  // Laid out before the events, so that a pointer meets the elements where they now are, and again
  // at the end of the step for what the frame has changed.
  UiCanvas::LayOutAll();
  DeveloperOverlay::RunAll();
  UiEvents::Dispatch();
  Service<PointerRouter>().Update();

  notices.Update();
  scheduler.MakeDueCalls();
  scheduler.Resume(WaitPhase::Update);
  Tweens::UpdateAll();
  // A second time, so that what was made since the first is started before `LateUpdate`.
  notices.Start();
  Animator::UpdateAll();
  notices.LateUpdate();

  scheduler.Resume(WaitPhase::EndOfFrame);
  Service<Reaper>().Reap();
  UiCanvas::LayOutAll();
  Listener::TellDevice(paused_);
  Store::SaveWhenDue();
}

void Engine::AdvanceClocks() {
  Time::State& time = Time::state();
  ++time.frame;
  // At a scale of 0.5 the time moves half a step while `frame` still goes up by one; at 0 it
  // stands still.
  time.now += Time::kStep * time.scale;
  time.delta = static_cast<float>(Time::kStep * time.scale);
}

void Engine::StepPhysics() {
  Time::State& time = Time::state();
  // Code that reads `delta` during a physics step must get that step's length; the frame's own is
  // put back below.
  const float frameDelta = std::exchange(time.delta, static_cast<float>(Time::kPhysicsStep));
  // Runs as often as whole physics steps fit into the time gone by, perhaps not at all; the rest
  // carries over to the next frame.
  while (Time::Reached(time.now, time.physicsNow + Time::kPhysicsStep)) {
    time.physicsNow += Time::kPhysicsStep;
    Service<Notices>().PhysicsStep();
    Physics::Step();
    Service<Scheduler>().Resume(WaitPhase::PhysicsStep);
  }
  time.delta = frameDelta;
}

bool Engine::Draw(Redraw redraw) {
  if (!Service<Renderer>().DrawFrame(Screen::Size(), false, redraw == Redraw::IfChanged)) return false;
  ++framesDrawn_;
  return true;
}

void Engine::SetPaused(bool paused) {
  // Setting the same state again does nothing, so a change is told once.
  if (std::exchange(paused_, paused) == paused) return;
  Service<Notices>().ApplicationPause(paused);
  // Told here because `Step`, which does it otherwise, returns early while paused.
  Listener::TellDevice(paused);
  Store::Save();  // A paused application may be ended without another word.
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) Service<Notices>().ApplicationFocus(focused);
}

void Engine::Quit() {
  Service<Notices>().ApplicationQuit();
  Store::Save();
}
