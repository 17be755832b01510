#pragma once

#include "game/toolkit/tutorials/Finger.h"

/// The pool of hint fingers. A finger ends with the scene in which it was made.
class FingerManager {
 public:
  /// Loads the finger and measures its animations; throws if it is not there. The first hand-out does so by itself.
  static void Init();
  /// Hidden and occupied.
  static Handle<Finger> GetAvaliableFinger();

  /// Stops every tutorial that holds a finger.
  static void KillAll();

 private:
  static Handle<Finger> CreateNewFinger();
};
