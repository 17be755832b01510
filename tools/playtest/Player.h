#pragma once

namespace playtest {

/// Someone at the controls. A player may look at the scene, but acts only through `Controls` and never draws on the
/// game's random numbers, so that a replay of its trace gives the same run.
class Player {
 public:
  virtual ~Player() = default;

  /// Called before each step.
  virtual void Act() = 0;
};

class Nobody final : public Player {
 public:
  void Act() override {}
};

}  // namespace playtest
