#pragma once

#include "engine/scene/Object.h"
#include "game/toolkit/tutorials/FingerTutorial.h"

/// A loose piece of a puzzle, which belongs in one glowing slot of the picture: the slot's place, turn and size are the
/// piece's once it is in, and the slot's parent becomes the piece's.
class MainPartController : public Component {
 public:
  static void Describe(Schema<MainPartController>& schema);

  /// Shows how the piece goes in: a tap on it in the easy mode, a drag to its slot in the hard one.
  virtual void Helps();
  /// Where the piece belongs.
  Handle<Object> Slot() const { return glow; }

 protected:
  bool isEasyMode = true;
  FingerTutorial finger;
  Handle<Object> glow;
};
