/*
 * Resolves a line's key and hands it to the audio controller. The key is looked up at the time of
 * the call, so Length, Start and Stop follow the language then in force.
 */
#include "game/story/steps/Line.h"

#include "framework/audio/AudioController.h"
#include "framework/localization/Languages.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

bool InPolish() { return Languages::GetLanguage() == Languages::Language::Polish; }

// Works on a copy, so a shared line stays as it was and calls can be chained.
Line Line::Polish(std::string key) const {
  Line pair = *this;
  pair.polishKey_ = std::move(key);
  return pair;
}

// A line without a Polish key falls back on its first key, even in Polish.
const std::string& Line::key() const { return !polishKey_.empty() && InPolish() ? polishKey_ : key_; }

float Line::Length() const { return MyUtilClass::GetSoundLength(key()); }

Line Line::Chorus() const {
  Line member = *this;
  member.chorus_ = true;
  return member;
}

PlayingSound Line::PlayIfQuiet() const { return AudioControllerBase::SpeechAhead() > 0 ? PlayingSound::Empty : Play(); }

PlayingSound Line::Start(float volume, bool loop) const {
  // As `PlayVoice` and `PlaySound` start them: the voices are never doubled.
  AudioHandler request = AudioController::Play(key()).Group(group_).Volume(volume).Loop(loop).Chorus(chorus_);
  return request.AllowDuplicate(group_ != StreamGroup::VOICE).Start();
}

void Line::Stop(float fadeSeconds) const { AudioController::StopSound(key(), fadeSeconds); }
