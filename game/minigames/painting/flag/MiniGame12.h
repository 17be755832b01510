#pragma once

#include "engine/ui/Image.h"
#include "game/minigames/painting/flag/ConnectionPoints.h"
#include "game/minigames/painting/shared/DotGame.h"

namespace Nardo {

/// Drawing Tumka's own flag: the camera comes close to the plain one, and the player joins two figures of dots on
/// it, each of which brings out a part of the skull and brushes. Then the flag is finished and goes up.
class MiniGame12 : public DotGame {
 public:
  static void Describe(Schema<MiniGame12>& schema);

 private:
  void OnStart() override;

  Routine Opening();
  void FinishPart1();
  void FinishPart2();
  Routine Closing();
  /// Fades the part in, with all its pictures, then goes on.
  void Reveal(Handle<Object> part, Callback<> then);

  Handle<Object> positionCamera;  ///< Where the camera comes close, and its x scale the camera's size there.
  Handle<Image> fader;
  Handle<Object> background1, background2, rojerPart1, rojerPart2;
  Handle<ConnectionPoints> firstPart, secondPart;
};

}  // namespace Nardo
