#pragma once

#include "game/story/camp/Pirate.h"
#include "game/story/steps/Steps.h"

/// Tumka jumps out of the barrel and runs to warn her papa. The scene ends when all the pirates have run after her.
class Scene19 : public Component {
 public:
  static void Describe(Schema<Scene19>& schema);
  static Handle<Scene19> Instance();

  /// How many have run off.
  int PiratesCounter = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Routine Plot();
  Routine JumpOut();
  Routine Scold(Line line);
  void Finish();

  Handle<Animator> Tolbo, Mary, Barrel;
  std::vector<Handle<Pirate>> Pirates;
  bool _finish = false;
};
