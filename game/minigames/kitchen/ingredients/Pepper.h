#pragma once

#include "game/minigames/kitchen/ingredients/Movement.h"

/// A shaker that only goes to the pot and back, with the same prompts in every language.
class Pepper : public Movement {
 public:
  /// The one that was made last.
  static Handle<Pepper> instance();

 private:
  void OnCreate() override;
  void Init() override;
};
