#pragma once

#include "framework/audio/FXSoundPlayer.h"
#include "game/story/steps/Steps.h"

/// What the scenes share in which the crew cheers Mary and shoots confetti.
class Revelry : public Component {
 public:
  static void Describe(Schema<Revelry>& schema);

 protected:
  Handle<Animator> raccoon() const { return persons.at(0); }
  Crowd pirates() const { return {persons.begin() + 1, persons.end()}; }

  /// Each pirate does it after a moment of his own.
  void Raggedly(const std::function<void(Animator&)>& act);
  void TriggerRaggedly(const std::string& trigger);
  /// Without end, and never the same shot twice running unless there is no other.
  Routine RandomShot(float interval);
  void StopShot();

  Handle<FXSoundPlayer> fxPlayer;

 private:
  Crowd persons;  ///< Mary, then the pirates.
  std::vector<Handle<Object>> shots;
};
