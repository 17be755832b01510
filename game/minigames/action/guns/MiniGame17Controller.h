#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/minigames/action/guns/GunsParentCatchingController.h"
#include "game/minigames/action/guns/IndicatorWay.h"
#include "game/story/steps/Line.h"
#include "game/toolkit/tutorials/FingerTutorial.h"

/// Cork guns in the junk. Tumka shows how with two guns and a piece of junk, and then the child finds guns against the
/// marker's time. Ten guns end the game at once; when the time is up, more than five go on to the story and fewer
/// play the game again.
class MiniGame17Controller : public Component {
 public:
  static void Describe(Schema<MiniGame17Controller>& schema);
  static Handle<MiniGame17Controller> Instance();

  /// Whether free play has begun, in which every gun and every piece of junk answers a tap.
  bool GetCanTap() const { return canTab; }
  /// Counts one gun, and praises it from the second on.
  void UpdateGunLabelText();
  /// Ends the game once, though the tenth gun and the end of the time may both come.
  void ActionFinish();

  int Caught() const { return catchedGunsCount; }

 private:
  static constexpr int kEnough = 10;
  static constexpr int kTooFew = 5;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  Routine StartHelper();
  Routine TalkTolbo(float seconds);
  Routine Finish();
  /// Without waiting, and moving Tumka's mouth for as long as it lasts.
  void SayAside(const Line& line);
  /// Swells and shrinks without end, to be noticed.
  void Pulse(Handle<Object> thing);
  void ShowLabel();

  Handle<Text> gunLabelText;
  Handle<Animator> tolboAnim;
  Handle<Object> wundo;
  Handle<Object> firstGunHelpe, secondGunHelpe, garbageHelpe;
  float scaleAdd = 0.15F;
  Handle<Nardo::IndicatorWay> indicatorWay;
  Handle<GunsParentCatchingController> gunsController;
  int maxCatcheGunsCount = kEnough;

  int catchedGunsCount = 0;
  bool canTab = false;
  FingerTutorial finger;
  RoutineHandle TalkCorutine, finishing;
  std::vector<Line> randomSound;
};
