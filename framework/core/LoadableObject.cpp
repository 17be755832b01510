/*
 * Runs a resource's loading routine once at a time, whether it was started in the background or by
 * a transition. Requests go to SceneLoaderBase as a loadable or as a scene offer, and both end in
 * Load, which starts DefaultLoader or waits for the one already running. The weak loader_ tells
 * which case applies.
 */
#include "framework/core/LoadableObject.h"

#include "engine/core/Time.h"
#include "engine/device/Address.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/scenes/SceneLoaderBase.h"

LoadableObject& LoadableObject::LoadForNextScene() {
  if (!RefuseIfDone("LoadForNextScene")) SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
  if (isDone_ || !loader_.expired()) return *this;
  loadMode_ = Mode::modeLoadAsync;
  CoroutineHandler::Start(DefaultLoader(shared_from_this()));
  return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  if (RefuseIfDone("LoadOnZeroScene")) return *this;
  // If loading starts here, the transition's later call of Load joins it instead of starting a
  // second one.
  if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneSet necessary_for_scenes) {
  if (isDone_) return *this;
  const bool wasOffered = std::exchange(dependent_scenes_, std::move(necessary_for_scenes)).has_value();
  // When the transition under way already leads to a scene that needs this, it joins the loadables
  // directly and no longer has to be offered.
  if (SceneLoaderBase::IsLoadingLevel() && IsNeededFor(SceneLoaderBase::GetTargetSceneName())) {
    SceneLoaderBase::AddLoadable(shared_from_this());
    if (wasOffered) SceneLoaderBase::RemoveOffer(this);
  } else if (!wasOffered) {
    SceneLoaderBase::AddOffer(shared_from_this());
  }
  return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
  if (isDone_) return *this;
  // The two lists may hold the last references, and dependent_scenes_ is still used after the
  // removals.
  const auto keptAlive = shared_from_this();
  SceneLoaderBase::RemoveOffer(this);
  SceneLoaderBase::RemoveLoadable(this);
  dependent_scenes_.reset();
  return *this;
}

bool LoadableObject::RefuseIfDone(std::string_view operation) const {
  if (isDone_) Log::Error("LoadableObject already loaded, but you try call {}().", operation);
  return isDone_;
}

Routine LoadableObject::Load() {
  loadMode_ = Mode::modeLoadForNextScene;
  return loader_.expired() ? DefaultLoader(shared_from_this()) : WaitUntilDone();
}

Routine LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> self) {
  // This token lives in the coroutine's frame. When the routine ends, even by an exception,
  // loader_ expires; if isDone_ is still false, loading can then be started again.
  const auto running = std::make_shared<bool>();
  self->loader_ = running;
  co_await self->GetInstruction();
  self->isDone_ = true;
}

// Also ends when the loader is gone without success, so a failure does not leave the waiter
// hanging.
Routine LoadableObject::WaitUntilDone() const {
  while (!isDone_ && !loader_.expired()) co_await NextFrame();
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (current_scene != target_scene && IsNeededFor(target_scene)) SceneLoaderBase::AddLoadable(shared_from_this());
  // It shows nothing itself, so the transition goes on as planned.
  return OfferReply::Skipped;
}

const SceneSet& LoadableObject::ScenesList() const {
  static const SceneSet kNone;
  return dependent_scenes_ ? *dependent_scenes_ : kNone;
}

bool LoadableObject::IsNeededFor(const std::string& scene) const {
  // An empty set means every scene.
  return ScenesList().empty() || ScenesList().contains(scene);
}

bool LoadableObject::IsValidURL() const {
  constexpr std::string_view kScheme = "https://";
  return IsWebAddress(identifier_) && EqualIgnoringCase(identifier_.substr(0, kScheme.size()), kScheme);
}

std::string LoadableObject::GetProgressBytesString() const {
  if (content_length == 0) return {};
  return BytesToString(static_cast<std::int64_t>(progress() * static_cast<double>(content_length)), content_length);
}

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
  constexpr std::array kUnits{"b", "Kb", "Mb", "Gb", "Tb", "Pb", "Eb"};
  int power = 0;
  // The total alone picks the unit. For 1572864 of 3145728 bytes, the total shrinks to 3072 and
  // then 3, so power is 2 and the result is "1.5/3 Mb". The largest 64-bit total reaches power 6,
  // the last unit.
  for (std::int64_t rest = total; rest >= 1024; rest /= 1024) ++power;
  const auto scaled = [&](std::int64_t bytes) {
    return std::nearbyint(static_cast<double>(bytes) / std::pow(1024, power) * 100) / 100;
  };
  return fmt::format("{}/{} {}", scaled(current), scaled(total), kUnits[power]);
}

// Runs from 0 towards 1 and starts over: at time 5 the product 1.5 leaves 0.5.
float LoadableEnumerator::progress() const { return static_cast<float>(std::fmod(Time::Now() * 0.3, 1)); }
