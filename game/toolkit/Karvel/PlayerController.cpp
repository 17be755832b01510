/*
 * Moves a character, drives its animator and ties both to its voice. Walk sets a target, and the
 * frame update strides towards it and on through the queued points. Speech has three ways in:
 * TalkQueue, followed by the talker's events; Say, run as a routine; and Talk, which reports
 * whether its clip still plays. The animator, the default size and pupil_R are looked up at
 * creation, and the later methods build on them.
 */
#include "game/toolkit/Karvel/PlayerController.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "framework/scenes/SceneLoader.h"
#include "game/toolkit/Karvel/SoundEffectsController.h"
#include "game/toolkit/Karvel/StaticParams.h"
#include "game/toolkit/scenekit/ExtensionsX.h"

REGISTER_COMPONENT(PlayerController);

namespace {

constexpr float kArrivedWithin = 0.01F;
constexpr Vec2 kChairSeat{1, 2};
constexpr float kClimbSpeed = 2.5F;

// The set comes from Service and not from a controller, so triggerHit passes along the controller
// it concerns.
struct Events {
  Event<PlayerController&, Collider&> triggerHit;
  Event<> animationEnded;
};

Handle<Object> FindPoint(const std::string& name) {
  const Handle<Object> point = World::Find(name);
  if (!point) Log::Error("There is no point '{}' to walk to", name);
  return point;
}

}  // namespace

void PlayerController::Describe(Schema<PlayerController>& schema) {
  schema.Field("playerType", &PlayerController::playerType)
      .Field("walkSpeed", &PlayerController::walkSpeed)
      .Field("currentWalkAnimType", &PlayerController::currentWalkAnimType)
      .Operation("CallAnimEnded", &PlayerController::CallAnimEnded)
      .CreateOrder(1);  // After its animator, which resets its parameters as it is created.
}

Event<PlayerController&, Collider&>& PlayerController::OnTriggerHit() { return Service<Events>().triggerHit; }

Event<>& PlayerController::OnAnimationEnded() { return Service<Events>().animationEnded; }

void PlayerController::OnCreate() {
  animPlayer = object().GetBeneath<Animator>(Inactive::Include);
  defaultPlayerSize = Vec2(object().localScale());
  pupil_R = object().Find("pupil_R");
  if (!animPlayer) return Log::Info("Exception: {} has no animator", object().Path());
  if (SceneLoader::GetCurrentScene() != Scenes::Scene108) animPlayer->SetFloat("RandomOffset", Random::Value());
}

void PlayerController::OnEnable() {
  Talker::OnTalkStarted().Add({this, &PlayerController::OnPhraseStarted});
  Talker::OnTalkFinished().Add({this, &PlayerController::OnPhraseFinished});
  // Enabling again must not leave two routines setting the speed against each other.
  StopRoutine("pace");
  if (playerType == PlayerType::other && animPlayer) Run(VaryPace(), "pace");
}

void PlayerController::OnDisable() {
  Talker::OnTalkStarted().Remove({this, &PlayerController::OnPhraseStarted});
  Talker::OnTalkFinished().Remove({this, &PlayerController::OnPhraseFinished});
}

void PlayerController::OnUpdate() {
  // A fake walk shows the gait but holds the position, even when a real walk is under way.
  if (walkNow && !isFakeWalk) Stride();
  if (lookAtTarget && pupil_R) Gaze();
}

Routine PlayerController::VaryPace() {
  while (true) {
    animPlayer->speed = Random::Range(0.6F, 1.5F);
    co_await Seconds(static_cast<float>(Random::Int(3, 6)));
  }
}

// Walking

void PlayerController::Walk(Vec2 targetPos) {
  // A new walk drops the queue and returns to the default size, so a different scale has to be set
  // after this call.
  targetPlayerSize = defaultPlayerSize;
  list_WalkQueue.clear();
  Head(targetPos);
  walkNow = true;
}

void PlayerController::Walk(const std::string& pointName) {
  if (const Handle<Object> point = FindPoint(pointName)) Walk(Vec2(point->position()));
}

void PlayerController::Walk(const std::string& pointName, float targetScale) {
  const Handle<Object> point = FindPoint(pointName);
  if (!point) return;
  Walk(Vec2(point->position()));
  // Set after Walk, which has just reset it. The distance is measured once, at the start, and
  // fixes how fast the size changes.
  targetPlayerSize = defaultPlayerSize * targetScale;
  distanseForScale = glm::distance(Position(), targetPosition);
}

void PlayerController::WalkAddQueue(const std::string& pointName) {
  if (const Handle<Object> point = FindPoint(pointName)) WalkAddQueue(point);
}

void PlayerController::WalkStop(WalkDirection direction) {
  if (direction == WalkDirection::inverse) {
    // An angle of 0 counts as facing right, so inverse turns such a character left.
    FaceLeft(object().angles().y == 0);
  } else if (direction != WalkDirection::none) {
    FaceLeft(direction == WalkDirection::left);
  }
  walkNow = false;
  ShowGait(false);
}

void PlayerController::WalkSetWalkAnimType(WalkAnimType gait) {
  // The old gait is switched off while currentWalkAnimType still names it.
  ShowGait(false);
  currentWalkAnimType = gait;
}

void PlayerController::SetFakeWalk(bool walk) {
  isFakeWalk = walk;
  ShowGait(walk);
}

void PlayerController::Head(Vec2 target) {
  targetPosition = target;
  // A target straight above or below has an equal x, and makes the character face left.
  FaceLeft(target.x <= Position().x);
}

void PlayerController::Stride() {
  ShowGait(true);
  object().SetPosition(Vec3(MoveTowards(Position(), targetPosition, walkSpeed * Time::Delta()), 0));
  const Vec2 size(object().localScale());
  // The size changes by 1 / distanseForScale per second: a walk of 4 units gives 0.25 a second,
  // whatever walkSpeed is. At 0 the size is set at once, which also avoids a division by zero.
  object().SetLocalScale(distanseForScale > 0 ? MoveTowards(size, targetPlayerSize, Time::Delta() / distanseForScale)
                                              : targetPlayerSize);

  if (glm::distance(Position(), targetPosition) >= kArrivedWithin) return;
  // With points still queued the next one becomes the target and walkNow stays on.
  if (list_WalkQueue.empty()) return WalkStop(WalkDirection::none);
  Head(list_WalkQueue.front());
  list_WalkQueue.pop_front();
}

// Talking

void PlayerController::TalkQueue(const std::string& clipName, bool checkIsPhraseUsed) {
  if (!Talker::instance()) return Log::Error("There is no talker to say '{}'", clipName);
  // "good day" is stored as "goodday", while the talker is given the name unchanged. Storing comes
  // first, so that an event raised within that call would already find the entry.
  std::erase(list_TalkQueue.emplace_back(clipName), ' ');  // As the talker will tell of it.
  Talker::instance()->TalkQueue(clipName, checkIsPhraseUsed);
}

void PlayerController::TalkQueue(const std::vector<std::string>& clipNames, bool checkIsPhraseUsed) {
  if (!ExtensionsX::HasElements(clipNames)) return;
  lastPhrase = ExtensionsX::RandomOther(clipNames, lastPhrase);
  TalkQueue(lastPhrase, checkIsPhraseUsed);
}

void PlayerController::OnPhraseStarted(const Talker::TalkParams& phrase) {
  if (std::ranges::count(list_TalkQueue, phrase.targetName) > 0) SetTalking(true);
}

void PlayerController::OnPhraseFinished(const Talker::TalkParams& phrase) {
  // Phrases that are not in this character's list are passed over. One entry goes per finish, so a
  // phrase queued twice stays listed for its second saying.
  const auto own = std::ranges::find(list_TalkQueue, phrase.targetName);
  if (own == list_TalkQueue.end()) return;
  list_TalkQueue.erase(own);
  SetTalking(false);
}

void PlayerController::SetTalking(bool talking) {
  amITalkingSomethingNow = talking;
  SetFakeTalkAnim(talking);
}

void PlayerController::Say(const std::string& clipName) {
  if (!IsTalkingNow()) Run(StaticParams::Say(this, clipName), "say");
}

void PlayerController::Say(const std::vector<std::string>& clipNames) {
  if (!IsTalkingNow() && ExtensionsX::HasElements(clipNames)) Run(StaticParams::Say(this, clipNames), "say");
}

bool PlayerController::Talk(const std::string& clipName) {
  // Called again during a line, this starts nothing and merely follows the clip in soundHash.
  if (!IsTalkingNow()) soundHash = SoundEffectsController::StopAnd_Play_By_Name_Once(clipName);
  amITalkingSomethingNow = FollowDirectLine();
  return amITalkingSomethingNow;
}

bool PlayerController::Talk(const std::vector<std::string>& clipNames) {
  if (!IsTalkingNow()) soundHash = SoundEffectsController::StopAnd_Play_By_Name_Random(clipNames);
  return FollowDirectLine();
}

bool PlayerController::FollowDirectLine() {
  // True is taken as still playing, whatever the name of the call suggests; on false the hash is
  // cleared.
  const bool playing = SoundEffectsController::IsThisClipEnded(soundHash);
  if (!playing) soundHash = 0;
  SetFakeTalkAnim(playing);
  return playing;
}

void PlayerController::StopTalking() {
  StopRoutine("say");  // Or it would begin its line anew.
  SoundEffectsController::StopAll();
  SetTalking(false);
  soundHash = 0;
  if (Talker::instance()) Talker::instance()->StopTalkingAndClearQueue();
}

// Eyes

void PlayerController::SetEnableDisableEyesControl(bool enable, Handle<Object> target) {
  animPlayer->SetBool("EyeControll", enable);
  // A target that is itself a character is looked at in its pupil_R, not at its own position.
  const Handle<PlayerController> character = enable && target ? target->Get<PlayerController>() : nullptr;
  lookAtTarget = character ? character->pupil_R : target;
}

void PlayerController::SetEnableDisableEyesControl(bool enable, const std::string& target) {
  if (!enable) {
    lookAtTarget = nullptr;
  } else if (const Handle<Object> found = World::Find(target)) {
    SetEnableDisableEyesControl(true, found);
  } else {
    Log::Info("НЕ НАЙДЕН ОБЪЕКТ НА КОТОРЫЙ ЗЫРИТЬ");
  }
}

void PlayerController::Gaze() {
  const Vec3 offset = lookAtTarget->position() - pupil_R->position();
  // A turned character has its x mirrored, so the offset changes sign: a target 2 units to the
  // left then gives 2, and counts as in front.
  animPlayer->SetFloat("EyeBackToFront", object().localAngles().y == 0 ? offset.x : -offset.x);
  animPlayer->SetFloat("EyeDownToUp", offset.y);
}

// Acting

void PlayerController::SetSleep(bool enable, bool immediate) {
  animPlayer->SetBool("sleep", enable);
  if (immediate) animPlayer->Play("tumka_sleep");
}

bool PlayerController::CheckAnim(std::string_view stateName) const {
  const StateInfo state = animPlayer->Current();
  // An empty next name means that no transition is under way; a progress above 1 means that the
  // state has run through once.
  return animPlayer->Next().name.empty() && state.progress > 1 && state.name == stateName;
}

void PlayerController::Act(int action) {
  // The type is set before the trigger, so that it is in place when the trigger is acted on.
  animPlayer->SetInt("ActionType", action);
  animPlayer->SetTrigger("Action");
}

void PlayerController::Hold(int action, bool held) {
  animPlayer->SetInt("ActionType", action);
  animPlayer->SetBool("bAction", held);
}

void PlayerController::PlayEither(const std::string& prefix) {
  animPlayer->Play(prefix + std::to_string(Random::Int(0, 2)));
}

void PlayerController::Climb(float direction) {
  Act(1);
  // A direction of 1 leads by (1, 2), and -1 by (-1, -2), back down.
  Run(ClimbBy(kChairSeat * direction));
}

Routine PlayerController::ClimbBy(Vec2 offset) {
  co_await Seconds(0.5F);
  // Taken after the half second, from wherever the character then stands. The way is about 2.24
  // units long, so at 2.5 a second it takes some 0.9 seconds.
  const Vec2 goal = Position() + offset;
  // The loop ends on exact equality, so it relies on MoveTowards landing on the goal itself.
  for (Vec2 reached = Position(); reached != goal;) {
    reached = MoveTowards(Position(), goal, kClimbSpeed * Time::Delta());
    object().SetPosition(Vec3(reached, 0));
    co_await EndOfFrame();
  }
}
