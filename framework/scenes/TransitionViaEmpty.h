#pragma once

#include "framework/scenes/TransitionHandlerMain.h"

/// A change of scene that unloads the current one first, and asks the offers in an empty scene.
class TransitionViaEmpty : public TransitionHandlerMain {
 public:
  explicit TransitionViaEmpty(std::string target_scene) : TransitionHandlerMain(std::move(target_scene), -1) {}

 private:
  void PrepareTransition() override;
  Routine LoadAction() override;

  Routine LeaveScene(std::string current_scene);
};
