#pragma once

#include "engine/scene/Object.h"

/// Counts an apple's fallen peel, and reports each side of it that is done.
class PeelApples : public Component {
 public:
  static void Describe(Schema<PeelApples>& schema);

  void NextParts();

 private:
  void Finish();

  int needParts = 6;
  Handle<Object> part7;  ///< Drops off with the first side.
  int countAppleParts = 0;
  bool activeSecondPhase = false;
};
