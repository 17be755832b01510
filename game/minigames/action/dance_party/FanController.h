#pragma once

#include "engine/scene/Template.h"

namespace DanceParty {

/// One of a dancer's fans: while its dancer dances it claps and throws coins into the air, each counted at once.
class FanController : public Component {
 public:
  static void Describe(Schema<FanController>& schema);

  void StartCheer();
  void StopCheer();

  bool cheering = false;

 private:
  Routine Emit();
  void ThrowCoin() const;

  Template prefab;  ///< A coin.
  int layer = 0;    ///< The sorting order of the coins' pictures.
  RoutineHandle emitCoroutine;
};

}  // namespace DanceParty
