#pragma once

#include "engine/scene/Schema.h"
#include "game/story/steps/Line.h"
#include "game/toolkit/Karvel/PlayerController.h"

/// The end of the party: the dancers dance while the crowd cheers, and each one tapped stops and walks to its own
/// place. When all have arrived, the story goes on.
class Minigame26Controller : public Component {
 public:
  static void Describe(Schema<Minigame26Controller>& schema);

  std::vector<Handle<PlayerController>> characters;
  std::vector<Handle<Object>> wayPoints;  ///< Where each of `characters` walks to.
  int count = 0;                          ///< Dancers that have arrived.
  bool game = false;                      ///< Taps act.

 private:
  void OnStart() override;
  void OnUpdate() override;

  void SpreadOut();
  Routine Party();
  Routine Say(const Line& line);
  void SendOff(std::size_t index);
  void OnMovementCompleted(Handle<PlayerController> hero);
};
