#pragma once

#include "game/story/steps/Steps.h"

class FXSoundPlayer;

/// Mary serves the sleepy pie. Papa (`tolbo`) doubts it, eats it and falls asleep.
class Scene17behaviour : public Component {
 public:
  static void Describe(Schema<Scene17behaviour>& schema);

  void HidePie(bool isHide) { pie->SetActive(!isHide); }

 private:
  enum Fx { kSteps, kDish, kSnore, kMunch, kCut, kSquawk };
  enum class Person { tolbo, raccoon };

  void OnStart() override { Run(Plot()); }

  Routine Plot();
  Routine Serve();
  Routine Cut();
  Routine Persuade();
  Routine Eat();
  Routine FallAsleep();

  Routine RaccoonSays(Line line);
  /// Glides into the state, and waits for all but the line's last `minus` seconds.
  Seconds TolboSays(std::string_view state, const Line& line, float minus = 0.1F);
  void TolboGlidesTo(std::string_view state) { animatorTolbo->CrossFade(state, 0.1F); }
  void Squawk();
  void SetActiveFaceLookAt(bool isLookAt, Person person, Handle<Object> target = {});
  void Finish() { SwitchTo(Scenes::Scene23); }

  Handle<FXSoundPlayer> fxPlayer;
  Handle<Object> racoon, tolbo, pie, piePart, zzz;
  Handle<Animator> animatorRacoon, animatorTolbo, animatorParrot;
  std::vector<Handle<Object>> faceForLookAtTolbo, defFaceTolbo, faceForLookAtRaccoon, defFaceRaccoon;
  Handle<EyesAdjuster> eyesAdjustTolbo, eyesAdjustRaccoon;
};
