/*
 * Builds the steps of the scripts from sounds, animator parameters, tweens and waits. Routines go
 * on only when awaited or run, while the plain functions act at once and may return a wait for the
 * caller to await. Routines take lines, strings and crowds by value, because they live on after
 * the call and a reference to a temporary would dangle.
 */
#include "game/story/steps/Steps.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/core/SmartAspectRatio.h"
#include "framework/scenes/SceneLoader.h"
#include "game/toolkit/scenekit/CameraMoveController.h"
#include "game/toolkit/scenekit/EyesAdjuster.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

// No routine itself: the sound starts at the call, and the wait is measured from there.
Seconds Say(const Line& line) { return Seconds(line.Play().TimeLeft()); }

Seconds SayWhole(const Line& line, float extra) {
  // The turn must be asked for before Play, or the line would be counted among those ahead of
  // itself. With 2 seconds of speech ahead, a clip of 3 and an extra of 0.5, the wait is 5.5
  // seconds.
  const float turn = AudioControllerBase::TurnOfNextLine(false);
  line.Play();
  return Seconds(turn + line.Length() + extra);
}

Routine Talk(Handle<Animator> speaker, Line line, float pause) {
  speaker->SetBool("TalkBool", true);
  co_await Seconds(pause);
  co_await Say(line);
  speaker->SetBool("TalkBool", false);
  co_await Seconds(pause);
}

Routine Speak(Handle<Animator> speaker, Line line, float after) {
  speaker->SetBool("TalkBool", true);
  co_await Say(line);
  speaker->SetBool("TalkBool", false);
  co_await Seconds(after);
}

Routine TriggerTalk(Handle<Animator> speaker, Line line) {
  speaker->SetTrigger("talk");
  co_await SayWhole(line);
  speaker->SetTrigger("exit");
}

Routine SwimUpAndSay(Handle<Animator> swimmer, Handle<Object> to, float seconds, Line line) {
  swimmer->SetBool("SwimBool", true);
  co_await Move(swimmer, to, seconds);
  swimmer->SetBool("SwimBool", false);
  co_await Seconds(0.25F);
  co_await Speak(swimmer, std::move(line), 0.25F);
}

Routine LaughAfter(Line after, Handle<Animator> laugher, Line laugh) {
  co_await Seconds(after.Length());
  laugher->SetTrigger("laugh");
  laugh.Play();
  co_await NextFrame();
  // The frame before this lets the trigger take effect. A 2 second clip under a 4 second laugh
  // runs at speed 0.5; if another state is playing, the speed is left alone.
  if (const StateInfo state = laugher->Current(); state.name == "laugh") laugher->speed = state.length / laugh.Length();
}

void Play(const Crowd& crowd, std::string_view state) {
  for (const auto& member : crowd) member->Play(state);
}

void Trigger(const Crowd& crowd, std::string_view trigger) {
  for (const auto& member : crowd) member->SetTrigger(trigger);
}

void Desync(const Crowd& crowd) {
  float share = 0;
  for (const auto& member : crowd) {
    const std::string state(member->Current().name);
    // The share grows by 0.1 to 0.4 per member and wraps at 1, so 1.2 starts the clip at 0.2. A
    // member without a state is passed over but still moves the share on.
    if (!state.empty()) member->Play(state, {.at = std::fmod(share, 1.0F)});
    share += Random::Range(0.1F, 0.4F);
  }
}

void StageCrowd(const Crowd& crowd, const std::vector<Handle<Object>>& inFront, SortingLayer layer) {
  for (const auto& body : inFront) MyUtilClass::SetSortingLayerToBody(body, layer);
  Desync(crowd);
}

Routine CheerTogether(Crowd crowd, float interval) {
  for (const auto& member : crowd) {
    member->SetBool("FunBool", true);
    co_await Seconds(interval);
  }
  co_await Seconds(CrewCheer());
}

float CrewCheer() {
  Voice("sr1-3").Polish("s-3").Chorus().Play();
  Voice("sr2-3").Polish("s2-3").Chorus().Play();
  return Voice("sr3-3").Polish("s3-3").Chorus().Play().TimeLeft();
}

Routine ClamorCascade(Crowd crowd, float interval) {
  for (const auto& member : crowd) {
    member->SetTrigger("clamor");
    co_await Seconds(interval);
  }
}

Routine LookAround(Handle<EyesAdjuster> eyes, std::vector<Handle<Object>> sights) {
  // Never returns, so a script has to run it beside its plot; awaiting it would hold the plot for
  // good.
  while (true) {
    eyes->SetTarget(Random::Pick(sights));
    co_await Seconds(2);
  }
}

Seconds CurrentAnimation(Handle<Animator> animator, float minus) { return Seconds(animator->Current().length - minus); }

Routine ActOut(Handle<Animator> actor, std::string trigger) {
  // Kept as a string of its own, since it is compared a frame later, when the animator may have
  // moved on.
  const std::string before(actor->Current().name);
  actor->SetTrigger(trigger);
  co_await NextFrame();
  // A cross-fade shows up as a next state. Without one, a changed name tells that the trigger
  // worked; a state that leads straight back into itself counts as no change and gets no wait.
  if (const StateInfo next = actor->Next(); !next.name.empty()) {
    co_await Seconds(next.length);
  } else if (const StateInfo now = actor->Current(); now.name != before) {
    co_await Seconds(now.length);
  }
}

void FaceLeft(Handle<Object> character) { character->SetAngles({0, 180, 0}); }
void FaceRight(Handle<Object> character) { character->SetAngles({0, 0, 0}); }

float TravelTime(Handle<Object> from, Handle<Object> to, float speed) {
  return MyUtilClass::GetTimeMoveBetweenPoints(from, to, speed);
}

Tween Travel(Handle<Object> traveller, Handle<Object> to, float speed) {
  return Move(traveller, to, TravelTime(traveller, to, speed));
}

Routine TellUnderSail(Handle<Object> ship, Handle<Object> to, Line line, bool growing) {
  // For a line of 5 seconds the ship sails for 9, but if the line starts at once this routine is
  // done after 6.5. The caller goes on with 2.5 seconds of sailing left.
  const float seconds = line.Length() + 4;
  Move(ship, to, seconds);
  if (growing) Scale(ship, to->scale(), seconds);
  co_await Seconds(1);
  co_await Say(line);
  co_await Seconds(0.5F);
}

Routine Sway(Handle<Object> object, float low, float high, float seconds) {
  while (true) {
    co_await MoveY(object, low, seconds).Eased(Ease::InOutSine);
    co_await MoveY(object, high, seconds).Eased(Ease::InOutSine);
  }
}

Routine FrameWalk(Handle<Object> walker, Handle<Object> goal, float speed) {
  constexpr float kNearEnough = 0.02F;
  // The goal's position is read anew each frame, so a moving goal is followed. The small tolerance
  // ends the walk without asking for an exact match of floats.
  while (glm::distance(walker->position(), goal->position()) > kNearEnough) {
    walker->SetPosition(MoveTowards(walker->position(), goal->position(), speed * Time::Delta()));
    co_await NextFrame();
  }
}

float Framed(float size, float closing) {
  constexpr float kFramed = 16.F / 9;
  const float aspect = Screen::Aspect();
  if (aspect > kFramed) return SmartAspectRatio::SizeForAspect(size, aspect, closing, kFramed);
  return size * CameraMoveController::Widening();
}

void Reframe(Handle<Camera> camera, Vec2 at, float size, float seconds, float closing) {
  Move(camera, at, seconds).Eased(Ease::InOutSine);
  Zoom(camera, Framed(size, closing), seconds).Eased(Ease::InOutSine);
}

Routine Dip(Handle<Graphic> fader) {
  co_await Fade(fader, 1, 0.5F);
  // Not awaited: the caller resumes while the screen is dark and can change the place as it
  // clears.
  Fade(fader, 0, 0.5F);
}

void SwitchTo(Scenes next) { SceneLoader::SwitchToScene(next); }

Routine NothingToPlayFor(std::string scene, std::string key, int value) {
  Log::Warning("{} has nothing to play for the stored {} {}, and goes back to the map", scene, key, value);
  co_await Until([] { return !SceneLoader::IsLoadingLevel(); });
  SwitchTo(Scenes::MapScene);
}
