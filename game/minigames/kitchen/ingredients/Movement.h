#pragma once

#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "game/minigames/kitchen/PromptingStation.h"

/// An ingredient that is brought to the pot or bowl and acts there a few times. In easy mode a tap sends it there; in
/// hard mode it is dragged there, and then tapped.
class Movement : public PromptingStation, public OverlapListener {
 public:
  static void Describe(Schema<Movement>& schema);

  /// True is easy.
  void Activated(bool complexityGame);

 protected:
  virtual void Init() = 0;
  virtual void ActionObject() {}
  virtual Routine Action(int countTab);
  virtual void Finish();

  // Hard mode.
  virtual bool Draggable() const { return active; }
  virtual void OnTouchTap(const Gesture& gesture);
  virtual void OnTouchStart(const Gesture& gesture);
  virtual void OnTouchUp(const Gesture& gesture);
  void OnOverlap(Collider& other) override;

  /// After the first of several actions.
  void AskForMore(int countTab, const Line& line);
  /// Switches itself off and tells the controller.
  void Report();
  void LayerUp() const;
  void LayerDown() const;

  int needCountsTab = 1, needSimpleCountsTab = 1;
  float timeMove = 1;
  Vec3 toRotation;
  Handle<Object> positionFinishObject, pointToFinishObject;
  std::string repeatingSoundTap, repeatingSoundTapPL;
  std::string tagObj;      ///< Of the target.
  std::string tagHelpObj;  ///< In easy mode a tap on anything with this tag will do as well.
  std::vector<Handle<Object>> spriteSetLayerUp;

  int haveCountTab = 0;
  bool canTap = false;
  Vec3 startPosition;

 private:
  bool Begun() const override { return haveCountTab > 0 || !active; }
  void OnTouchTap2(const Gesture& gesture);
  void TouchDown(const Gesture& gesture);
  void ActionTab();
  void In_bowler();
  Routine RepeatingTap(Line audio);

  bool bowler = false;  ///< It has been dragged to the target and stands there.
  bool firstTap = false;
  Vec2 offset;
};
