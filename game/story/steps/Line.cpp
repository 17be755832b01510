#include "game/story/steps/Line.h"

#include "framework/audio/AudioController.h"
#include "framework/localization/Languages.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

bool InPolish() { return Languages::GetLanguage() == Languages::Language::Polish; }

Line Line::Polish(std::string key) const {
  Line pair = *this;
  pair.polishKey_ = std::move(key);
  return pair;
}

const std::string& Line::key() const { return !polishKey_.empty() && InPolish() ? polishKey_ : key_; }

float Line::Length() const { return MyUtilClass::GetSoundLength(key()); }

PlayingSound Line::Start(float volume, bool loop) const {
  if (group_ == StreamGroup::VOICE) return AudioController::PlayVoice(key(), volume, loop);
  return AudioController::PlaySound(key(), group_, volume, loop);
}

void Line::Stop() const { AudioController::StopSound(key()); }
