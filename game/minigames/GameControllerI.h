#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Leads a game through its stages. Its stations speak through its host, and tell it when their task is done.
class GameControllerI : public Component {
 public:
  /// Says the line, and moves on by itself when that has played.
  virtual void RepeatingTalkAndNextStage(const std::string& sound) = 0;
  /// Says the line now, cutting off the one before. Answers the seconds that it lasts.
  virtual float RepeatingTalk(const std::string& sound) = 0;
  /// Praises the player, and moves on by itself when that has played.
  virtual void RandFinishSoundAndNextStage() = 0;
  /// Praises the player. Answers the line's key.
  virtual std::string RandFinishSound() = 0;
  /// Acts at once.
  virtual void NextStage() = 0;
  /// Harmless when nothing is being said.
  virtual void StopTalk() = 0;
};
