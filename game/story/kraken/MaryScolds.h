#pragma once

#include "engine/graphics/Camera.h"
#include "game/story/steps/Steps.h"

/// What the scenes share in which Mary scolds from her deck and her crew clamours after her.
class MaryScolds : public Component {
 public:
  static void Describe(Schema<MaryScolds>& schema);

 protected:
  /// She scolds for as long as the line lasts.
  Routine Scold(Line line);
  /// The crew's noise starts, and they clamour one after the other, a frame apart.
  Routine Clamor();
  /// She scolds, her crew clamours a frame later, and a second after that the story goes on.
  Routine ScoldAndGoOn(Line line, Scenes next);

  Handle<Camera> mainCamera;
  Handle<Animator> marry;

 private:
  Crowd pirates;
  std::string soundFxPirats;
};
