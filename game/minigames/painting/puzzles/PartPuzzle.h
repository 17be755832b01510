#pragma once

#include "engine/input/PressListener.h"
#include "engine/tween/Tween.h"
#include "game/minigames/painting/puzzles/MainPartController.h"

namespace Nardo {

class PuzzleController;

/// A piece that flies into its slot when it is tapped, in the easy mode, or that is dragged there in the hard one: let
/// go within a unit of the slot it flies the rest of the way, in half the time, and farther off it jumps back.
class PartPuzzle : public MainPartController, public PressListener {
 public:
  static void Describe(Schema<PartPuzzle>& schema);

  /// It is in its slot, or on its way there.
  bool Accepted() const { return isFinish; }

 protected:
  void OnStart() override;
  void OnClick() override;
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(Vec2 point) override;

  /// The slot stops glowing as soon as the piece is let go on it.
  virtual void Dropped();
  /// Once it is there: it takes the slot's place and is a part of the picture.
  virtual void Settle();

  /// Flies to the slot, and then settles.
  void Land();
  /// On the picture, in front of what is still loose.
  void JoinThePicture();
  void StopGlowing();

  float timeMove = 0.5F;
  Handle<PuzzleController> controller;
  Vec3 offset{0};
  Vec3 startPosition{0}, startScale{1};
  bool isFinish = false;

 private:
  Tween glowing;
};

/// A piece that takes the place of something on the picture, `partOff`, which goes when it lands. Its slot goes on
/// glowing beneath it.
class ChangePartPuzzle : public PartPuzzle {
 public:
  static void Describe(Schema<ChangePartPuzzle>& schema);

 private:
  void Dropped() override {}
  void Settle() override;

  Handle<Object> partOff;
};

}  // namespace Nardo
