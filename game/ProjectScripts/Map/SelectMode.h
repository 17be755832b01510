#pragma once

#include "engine/scene/Schema.h"
#include "framework/scenes/Scenes.h"

/// Behind a difficulty button: stores the choice, which the games read when they start, and opens a scene.
class SelectMode : public Component {
 public:
  static constexpr int kHard = 0, kEasy = 1;

  static void Describe(Schema<SelectMode>& schema);

  void SelectMod();
  /// Forgets everything that the game has stored.
  void Clear();

  int mode = kHard;  ///< `kEasy` or `kHard`, the only two that the store holds.
  Scenes scene = Scenes::None;

 private:
  void OnCreate() override;
};
