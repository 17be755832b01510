#pragma once

#include "engine/animation/Animator.h"
#include "game/minigames/painting/flag/ConnectionPoints.h"
#include "game/minigames/painting/shared/DotGame.h"

namespace Nardo {

/// Dressing Tumka's ship up as a ghost ship: three figures of dots, each of which takes a part of the cover off the
/// ghost's face on her sail, and then a puzzle of the painted mask for her bow.
class MiniGame21 : public DotGame {
 public:
  static void Describe(Schema<MiniGame21>& schema);

  std::string RandFinishSound() override { return "nothing"; }

 private:
  void OnStart() override;
  void OnDestroy() override;

  Routine Opening();
  void FinishPart1();
  void FinishPart2();
  void FinishPart3();
  Routine Mask();
  void FinishedThePaintedMask();
  Routine Closing();
  /// Fades the cover away, then goes on.
  void Uncover(Handle<Object> part, Callback<> then);

  Handle<ConnectionPoints> firstPart, secondPart, thirdPart;
  Handle<Object> maskPart1, maskPart2, maskPart3, paint;
  /// The finished mask, shown whole while Tumka cheers and praises it, since the puzzle's tray slides away at once.
  Handle<Object> wholeMask;
  Handle<Animator> tumka;
  bool isEasyMode = true;
};

}  // namespace Nardo
