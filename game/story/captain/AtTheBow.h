#pragma once

#include "framework/audio/FXSoundPlayer.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/EyesAdjuster.h"

/// What the scenes share in which Mary, the pig and the cat stand over Tumka at the bow.
class AtTheBow : public Component {
 public:
  static void Describe(Schema<AtTheBow>& schema) {
    schema.Field("fxPlayer", &AtTheBow::fxPlayer)
        .Field("animators", &AtTheBow::animators)
        .Field("eyesPersonages", &AtTheBow::eyesPersonages)
        .Field("personPosition", &AtTheBow::personPosition);
  }

 protected:
  /// The order of the lists.
  enum Personages { raccoon, pig, cat, tumka };
  enum Fx { kSpyglass, kLaughter };

  void LookAt(Personages who, Personages to) { eyesPersonages.at(who)->SetTarget(personPosition.at(to)); }

  void AllLookAtTumka() {
    for (const Personages who : {raccoon, pig, cat}) LookAt(who, tumka);
  }

  /// The Polish recordings end in a silence, which is cut.
  static Routine SayTrimmed(Line line, float polishCut) {
    co_await Seconds(line.Play().TimeLeft() - (InPolish() ? polishCut : 0));
    line.Stop();
  }

  void Laugh() {
    animators.at(raccoon)->SetTrigger("laugh");
    fxPlayer->PlaySound(kLaughter, false);
  }

  Crowd pirates() const { return {animators.at(pig), animators.at(cat)}; }

  Handle<FXSoundPlayer> fxPlayer;
  Crowd animators;

 private:
  std::vector<Handle<EyesAdjuster>> eyesPersonages;
  std::vector<Handle<Object>> personPosition;
};
