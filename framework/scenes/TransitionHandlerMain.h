#pragma once

#include "framework/scenes/TransitionHandler.h"

struct SceneLoad;

/// The usual change of scene. A target that is missing or broken leads to the first scene instead.
class TransitionHandlerMain : public TransitionHandler {
 public:
  using TransitionHandler::TransitionHandler;

  TransitionHandler& AllowSceneActivation(bool allow = true) override;

 protected:
  static constexpr float kProgressAtStart = 0.01F;

  /// Loads the loadables and the target, and completes. The scene's progress is reported times `scale` plus `offset`.
  Routine LoadTarget(float scale, float offset);

 private:
  void PrepareTransition() override;
  Routine LoadAction() override;
  void Complete() override;

  Routine LoadScene(float scale, float offset);
  bool HasLoaded() const;

  std::shared_ptr<SceneLoad> operation;
};
