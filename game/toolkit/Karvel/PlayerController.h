#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/toolkit/Karvel/Talker.h"

enum class PlayerType { tUmka, kelvo, mama, pApa, grandMa, other, nonTolboCharacter };
/// Named as the animator's bools.
enum class WalkAnimType { Walk, SpecRun, Run, BagWalk };
enum class WalkDirection { left, right, none, inverse };
/// Numbered as the animator's actions.
enum class EmotionTriggerType { Joy = 7, ScaredOnce = 8, JoyFootOut = 11 };
/// Named as the animator's bools.
enum class EmotionBoolType { Sad };

/// A character that walks to points, moves its mouth while its phrases play, and acts on request. A name that no active
/// object has is logged and changes nothing.
class PlayerController : public Component, public OverlapListener {
 public:
  static void Describe(Schema<PlayerController>& schema);

  static Event<PlayerController&, Collider&>& OnTriggerHit();
  static Event<>& OnAnimationEnded();

  // Each of these replaces the walk under way and all its queued points.
  void Walk(Vec2 targetPos);
  void Walk(const std::string& pointName);
  /// Grows or shrinks on the way, to that many times its own size.
  void Walk(const std::string& pointName, float targetScale);
  void Walk(float xDistance, float yDistance = 0) { Walk(Position() + Vec2(xDistance, yDistance)); }
  // These extend a walk, and start none.
  void WalkAddQueue(const std::string& pointName);
  void WalkAddQueue(Handle<Object> point) { list_WalkQueue.emplace_back(point->position()); }
  void WalkStop(WalkDirection direction);
  bool IsWalkingNow() const { return walkNow; }
  void WalkSetWalkAnimType(WalkAnimType gait);
  /// Walks on the spot.
  void SetFakeWalk(bool walk);

  // Through the scene's `Talker`.
  void TalkQueue(const std::string& clipName, bool checkIsPhraseUsed);
  /// One of them, if possible not the last one chosen.
  void TalkQueue(const std::vector<std::string>& clipNames, bool checkIsPhraseUsed);

  // Directly from the characters' clip list, unless it is saying something that way already.
  void Say(const std::string& clipName);
  void Say(const std::vector<std::string>& clipNames);
  /// One frame of saying it; false once the line is over.
  bool Talk(const std::string& clipName);
  bool Talk(const std::vector<std::string>& clipNames);
  /// Tells of direct lines only.
  bool IsTalkingNow() const { return soundHash != 0; }

  /// Silences everyone.
  void StopTalking();
  void SetFakeTalkAnim(bool talk) { animPlayer->SetBool("Talking", talk); }
  void SimulateIdleTalking(bool talk) { SetFakeTalkAnim(talk); }

  /// Another character is looked in the eye.
  void SetEnableDisableEyesControl(bool enable, Handle<Object> target);
  void SetEnableDisableEyesControl(bool enable, const std::string& target);

  void SetClimbeOnChair() { Climb(1); }
  void SetClimbeBackFromChair() { Climb(-1); }
  void SetHighJump() { Act(2); }
  void SetReverance() { Act(3); }
  void SetRastopirka() { Act(4); }
  void SetStandAndLookUp(bool look) { Hold(5, look); }
  void SetTriggerEmotion(EmotionTriggerType emotion) { Act(static_cast<int>(emotion)); }
  void SetInBox(bool enable) { Hold(9, enable); }
  void SetPaint(bool paint) { Hold(10, paint); }
  void SpadeWork() { Act(12); }
  void SetMeHiddentIdle(bool hidden) { Hold(13, hidden); }
  void SetPhoto() { Act(14); }
  void SetBoolEmotion(EmotionBoolType emotion, bool enable) { animPlayer->SetBool(EnumName(emotion), enable); }
  void Sit(bool sit) { animPlayer->SetBool("sitIdle", sit); }
  void SetDudka(bool enable) { animPlayer->SetBool("DudkaPlay", enable); }
  void SetDance(bool enable) { animPlayer->SetBool("Dance_" + EnumName(playerType), enable); }
  void SetApplause() { PlayEither("applause_"); }
  void SetScare() { PlayEither("Scare_"); }
  void SetKoverSit() { animPlayer->Play("Idle_sit_kover_2 0"); }
  void SetKoverHit() { animPlayer->SetTrigger("TriggerKoverHit"); }
  void SetSleep(bool enable, bool immediate);
  void SetAnimSpeedMultiplyer(float speed) { animPlayer->SetFloat("animSpeed", speed); }
  void SetPush(bool push) { animPlayer->SetBool("Push", push); }

  /// Whether that is the current state, and has played through.
  bool CheckAnim(std::string_view stateName) const;
  /// For animation events.
  void CallAnimEnded() { OnAnimationEnded().Raise(); }

  /// The pace of an `other` varies, so that a crowd does not move as one.
  PlayerType playerType = PlayerType::tUmka;
  float walkSpeed = 4.5F;
  Handle<Animator> animPlayer;
  bool amITalkingSomethingNow = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnOverlap(Collider& other) override { OnTriggerHit().Raise(*this, other); }

  Vec2 Position() const { return Vec2(object().position()); }
  void Head(Vec2 target);
  void FaceLeft(bool left) { object().SetAngles({0, left ? 180 : 0, 0}); }
  void ShowGait(bool shown) { animPlayer->SetBool(EnumName(currentWalkAnimType), shown); }
  void Stride();
  void Gaze();

  void OnPhraseStarted(const Talker::TalkParams& phrase);
  void OnPhraseFinished(const Talker::TalkParams& phrase);
  void SetTalking(bool talking);
  bool FollowDirectLine();

  void Act(int action);
  void Hold(int action, bool held);
  void PlayEither(const std::string& prefix);
  void Climb(float direction);
  Routine ClimbBy(Vec2 offset);
  Routine VaryPace();

  bool walkNow = false;
  bool isFakeWalk = false;
  WalkAnimType currentWalkAnimType = WalkAnimType::Walk;
  Vec2 targetPosition;
  std::deque<Vec2> list_WalkQueue;
  Vec2 defaultPlayerSize, targetPlayerSize;
  float distanseForScale = 0;  ///< Of the last scaled walk; the size changes by 1 in that many seconds.

  std::vector<std::string> list_TalkQueue;
  std::string lastPhrase;
  int soundHash = 0;

  Handle<Object> lookAtTarget, pupil_R;
};
