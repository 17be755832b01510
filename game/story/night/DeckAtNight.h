#pragma once

#include "game/story/steps/Steps.h"

/// What the night's short talks on deck share: Tumka and the crew who stand with her.
class DeckAtNight : public Component {
 public:
  static void Describe(Schema<DeckAtNight>& schema);

 protected:
  /// Once the stage has had a frame to settle, Tumka and the crew come forward onto her layer, and a second passes.
  Routine StepForward();

  Handle<Animator> tolbo;
  std::vector<Handle<Object>> pirates;
};
