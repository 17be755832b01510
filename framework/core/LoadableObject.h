#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/core/ILoadable.h"
#include "framework/core/ISceneOffer.h"

/// Base of a resource that is loaded in the background or behind the dark screen of a transition. As a scene offer it
/// queues itself for the scenes that need it. Make it with `std::make_shared`.
class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
 public:
  enum class Mode : std::uint8_t { modeNotLoad, modeLoadAsync, modeLoadForNextScene };

  explicit LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

  /// Has the next transition load it.
  LoadableObject& LoadForNextScene();
  LoadableObject& Preload() { return LoadForNextScene(); }
  LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
  /// Starts loading now.
  LoadableObject& LoadAsync();
  /// Has the next transition wait for it; outside the start-up scene it also starts loading now.
  LoadableObject& LoadOnZeroScene();
  /// Has the first transition to one of these scenes load it; none means any.
  LoadableObject& SetNecessaryFor(SceneSet necessary_for_scenes);
  LoadableObject& ClearNecessaryAll();

  Mode loadMode() const { return loadMode_; }
  /// Whether the identifier is an HTTPS address.
  bool IsValidURL() const;
  /// Such as "1.5/3 Mb".
  static std::string BytesToString(std::int64_t current, std::int64_t total);

  const std::string& identifier() const final { return identifier_; }
  bool isDone() const final { return isDone_; }
  std::string GetProgressBytesString() const final;
  Routine Load() final;
  void Dispose() override { isDone_ = true; }

  bool IsEmpty() final { return false; }
  bool IsValid() final { return !isDone_ && dependent_scenes_; }
  int priority() const final { return 40; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
  const SceneSet& ScenesList() const final;
  std::string OfferScene() const final { return {}; }

 protected:
  /// The loading itself. It is done when this has ended without a failure.
  virtual Routine GetInstruction() = 0;

  std::int64_t content_length = 0;  ///< In bytes; 0 if it is not known.

 private:
  static Routine DefaultLoader(std::shared_ptr<LoadableObject> self);
  Routine WaitUntilDone() const;
  bool IsNeededFor(const std::string& scene) const;
  bool RefuseIfDone(std::string_view operation) const;

  std::string identifier_;
  bool isDone_ = false;
  Mode loadMode_ = Mode::modeNotLoad;
  std::weak_ptr<void> loader_;  ///< Alive while the default loader runs.
  std::optional<SceneSet> dependent_scenes_;
};

/// Makes a loadable of any routine.
class LoadableEnumerator : public LoadableObject {
 public:
  LoadableEnumerator(Routine routine, std::string identifier)
      : LoadableObject(std::move(identifier)), routine_(std::move(routine)) {}

  /// Nothing is known of it, so it only keeps moving.
  float progress() const override;

 private:
  Routine GetInstruction() override { return std::move(routine_); }

  Routine routine_;
};
