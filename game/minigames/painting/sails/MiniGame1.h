#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/minigames/painting/sails/BucketPaint.h"
#include "game/story/steps/Line.h"

/// Painting the ship's five sails, here called flags. The player rubs the cover off the first two, and the other three
/// follow by themselves. The painter is Tumka or, with `miniGame6`, Mary.
class MiniGame1 : public Component {
 public:
  static void Describe(Schema<MiniGame1>& schema);
  static Handle<MiniGame1> Instance();

  void TurnOffFingerHelp();
  /// From now on a clean flag counts, also one that has been rubbed clean already.
  void StartPainting();
  /// The open flag is clean.
  void FinishPainting();
  /// Asks the player again.
  void repeat();

 private:
  struct Lines;
  /// A flag can be rubbed from `Open` on, which is a little before it counts.
  enum class Phase { Closed, Open, CleanedEarly, Painting };

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  Routine Walk();
  void OpenFlag();
  /// The reminder counts the time away only while a sail waits for the finger.
  void SetWaitingForPaint(bool waiting);
  Routine PresentFlag();
  Routine AfterPainting();
  Routine Praise();
  Routine RevealTheRest();
  Routine Closing();
  void Finish();

  const Lines& lines() const;
  /// Breaks off the painter's last line for this one, and answers its length.
  float RepeatingTalk(const Line& line);
  void StopTalking();
  void SetLayerOfSail(SortingLayer layer);

  Handle<Object> _fingerHelp;
  Handle<BucketPaint> bucketOfPaint;
  Handle<Animator> cameraAnimator, shipAnim;
  Handle<Animator> tumka_stairsAnimator, tumkaAnimator, tumkaFinishAnimator;
  Handle<Object> Tumka_and_stairs, finishPositionTumka;
  float timeMoveTumka = 1;
  bool miniGame6 = false;
  // One of each for a flag.
  std::vector<Handle<Object>> flags, _topObject, positionStairsAndTumka, finishPositionTumkaAndStairs;
  std::vector<Handle<Animator>> backlight;

  std::size_t flag = 0;
  Phase phase = Phase::Closed;
  std::optional<Line> tmpSound;
};
