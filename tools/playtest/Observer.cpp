/*
 * Subscribes to engine events on construction and turns them into trace entries, messages and the
 * flags that others read. Scenes and stored values both lead to `Reach`, which decides whether the
 * goal counts.
 */
#include "tools/playtest/Observer.h"

#include "app/Launch.h"
#include "engine/audio/Listener.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace playtest {

Observer::Observer(const Options& options, Trace& trace, std::ostream& errors)
    : options_(options), trace_(trace), errors_(errors) {
  World::ActiveSceneChanged().Add({this, &Observer::OnScene});
  Log::Written().Add({this, &Observer::OnLog});
  Listener::ClipStarted().Add({this, [this](const SoundClip& clip) {
                                 trace_.Write("sound", {{"name", clip.name()}, {"seconds", clip.length()}});
                               }});
}

void Observer::WatchStore() { Store::Stored().Add({this, &Observer::OnStored}); }

void Observer::Tell(const std::string& text) {
  // The time is not part of the key, so a repeated fault is told only with its first time.
  if (!told_.insert(text).second) return;
  errors_ << fmt::format("{} (at {:.2f} s)\n", text, Time::UnscaledNow());
}

void Observer::OnScene(const std::string& name) {
  trace_.Write("scene", {{"name", name}});
  if (++scenesBegun_ == 1 && name == kStartUpScene) return;
  // The first scene after start-up is never the goal. With Orchard as the goal, the scenes
  // Orchard, Menu, Orchard reach it at the third.
  if (std::exchange(firstSceneOpened_, true) && !name.empty() && EqualIgnoringCase(name, options_.until)) Reach();
}

void Observer::OnStored(const std::string& key, const Store::Value& value) {
  std::visit([&](const auto& plain) { trace_.Write("stored", {{"key", key}, {"value", plain}}); }, value);
  if (options_.untilStored == Setting{key, value}) Reach();
}

void Observer::Reach() {
  // A goal met too early is dropped, not remembered for later.
  if (Time::Frame() >= goalsFrom_) goalReached_ = true;
}

void Observer::OnLog(LogLevel level, const std::string& text) {
  // Other levels above are told or traced without making the run faulty.
  if (level == LogLevel::Exception || level == LogLevel::Missing) faulty_ = true;
  if (level != LogLevel::Info) Tell(LogLine(level, text));
  if (level == LogLevel::Missing) {
    trace_.Write("missing", {{"what", text}});
  } else {
    trace_.Write("log", {{"level", TraceName(level)}, {"text", text}});
  }
}

}  // namespace playtest
