/*
 * Says queued phrases one at a time; the front of the queue is the one being said. Queuing starts
 * it if the talker is idle, and the end of its track, or the next frame if nothing plays, leads to
 * `OnPhraseEnded`, which removes it and starts the next. The instance and both events are shared
 * by all talkers.
 */
#include "game/toolkit/Karvel/Talker.h"

#include "engine/input/Input.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/core/NextFrameCall.h"
#include "game/toolkit/Karvel/SoundEffectsController.h"
#include "game/toolkit/Karvel/StaticParams.h"
#include "game/toolkit/scenekit/ExtensionsX.h"

REGISTER_COMPONENT(Talker);

namespace {

struct Shared {
  Handle<Talker> instance;
  Talker::TalkEvent started, finished;
};

/// The story's own lines always come from the current language; for others the characters' clip list goes first.
ClipRef ClipOf(const std::string& name) {
  if (name.find("tb-") == std::string::npos && name.find("am-") == std::string::npos) {
    const std::vector<ClipRef>& clips = SoundEffectsController::list_sound_effects();
    // Searched from the back, so of two clips with the same name the later one wins.
    const auto last =
        std::find_if(clips.rbegin(), clips.rend(), [&](const ClipRef& clip) { return clip->name() == name; });
    if (last != clips.rend()) return *last;
  }
  return AudioControllerBase::GetSound(name);
}

}  // namespace

Handle<Talker>& Talker::instance() { return Service<Shared>().instance; }

Talker::TalkEvent& Talker::OnTalkStarted() { return Service<Shared>().started; }

Talker::TalkEvent& Talker::OnTalkFinished() { return Service<Shared>().finished; }

void Talker::TalkQueue(const std::string& name, bool checkIsPhraseUsed) {
  if (checkIsPhraseUsed && WasUsed(name)) return;
  // Noted even without the check, and with its blanks, so "a b" and "ab" count as different
  // phrases.
  list_usedPhrases.push_back(name);
  list_TalkQueue.push_back({name});
  if (!std::exchange(isTalkingNow, true)) StartFirst();
}

void Talker::TalkQueue(const std::vector<std::string>& names) {
  for (const std::string& name : names) TalkQueue(name, false);
}

std::string Talker::TalkQueueRandom(const std::vector<std::string>& names, bool checkIsPhraseUsed) {
  if (!ExtensionsX::HasElements(names)) return "";
  // Remembered even if the check then drops it, so the next call prefers another.
  std::string pick = lastRandomPhrase = ExtensionsX::RandomOther(names, lastRandomPhrase);
  if (checkIsPhraseUsed && WasUsed(pick)) {
    Log::Info("Фраза была использована ранее!");
    return "";
  }
  // Must be read before `TalkQueue`, which sets the flag.
  const bool startsAtOnce = !isTalkingNow;
  TalkQueue(pick, false);
  // Matches the `targetName` of a phrase that has started: "a b" comes back as "ab", but keeps its
  // blank if it has to wait.
  if (startsAtOnce) std::erase(pick, ' ');
  return pick;
}

void Talker::StopTalkingAndClearQueue() {
  // The queue is emptied before listeners run. What they queue meanwhile only waits, as
  // `isTalkingNow` still holds, and `OnPhraseEnded` starts it.
  for (const TalkParams& phrase : std::exchange(list_TalkQueue, {})) {
    if (phrase.started) OnTalkFinished().Raise(phrase);
    if (phrase.track) phrase.track->AudioSrc().Stop();
  }
}

void Talker::OnUpdate() {
  if (Input::KeyWentDown("Q")) StopTalkingAndClearQueue();
}

void Talker::StartFirst() {
  TalkParams& phrase = list_TalkQueue.front();
  std::erase(phrase.targetName, ' ');
  phrase.started = true;
  if (const ClipRef clip = ClipOf(phrase.targetName); clip && StaticParams::isSound()) {
    phrase.track = SoundTrack::PlaySound(clip);
    phrase.track->destroy_action.Add({this, [this](SoundTrack&, auto...) { OnPhraseEnded(); }});
  } else {
    // Put off by a frame, so that a row of silent phrases does not recurse through `StartFirst`.
    NextFrameCall::Add({this, [this] { OnPhraseEnded(); }});
  }
  OnTalkStarted().Raise(TalkParams(phrase));  // A copy, since a listener may clear the queue.
}

void Talker::OnPhraseEnded() {
  // A phrase that was stopped has left the queue already.
  if (!list_TalkQueue.empty() && list_TalkQueue.front().started) {
    const TalkParams phrase = std::move(list_TalkQueue.front());
    // Removed before the event, so a listener may queue or clear; the flag is worked out only
    // afterwards.
    list_TalkQueue.pop_front();
    OnTalkFinished().Raise(phrase);
  }
  isTalkingNow = !list_TalkQueue.empty() && !object().destroyed();
  if (isTalkingNow) StartFirst();
}
