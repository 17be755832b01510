#pragma once

#include "game/minigames/GameControllerI.h"

/// A game of figures of dots, which speak through it. The figures and what they bring out call each other, so there
/// are no stages to step through.
class DotGame : public GameControllerI {
 public:
  /// Cuts off whatever was being said.
  float RepeatingTalk(const std::string& sound) override;
  void RepeatingTalkAndNextStage(const std::string& /*sound*/) override {}
  void RandFinishSoundAndNextStage() override {}
  std::string RandFinishSound() override { return {}; }
  void NextStage() override {}
  void StopTalk() override {}
};
