#pragma once

#include "engine/animation/Animator.h"

/// The sponge drifts away and the whale spouts a fishing rod. The scene is ended by `Whale`, on whom the rod lands.
class Scene27 : public Component {
 public:
  static void Describe(Schema<Scene27>& schema);
  static Handle<Scene27> Instance();

  void Finish();

 private:
  void OnStart() override;
  Routine Plot();

  Handle<Animator> Whale, Tolbo;
  /// Holds the sponge, then the rod.
  Handle<Object> Objects;
};
