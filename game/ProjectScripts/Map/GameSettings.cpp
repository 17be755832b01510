/*
 * Passes the player's choices on to the audio, vibration and localization services, which hold the
 * values. The one thing kept here is the event of the common sound switch.
 */
#include "game/ProjectScripts/Map/GameSettings.h"

#include "engine/core/Service.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/Vibration.h"
#include "framework/localization/LocalizationManager.h"

namespace {

// Gives the event a type of its own, by which `Service` finds it.
struct SoundSwitch {
  Event<bool> flipped;
};

AudioStreamContainer& Effects() { return AudioControllerBase::GetGroup(StreamGroup::FX); }
AudioStreamContainer& Music() { return AudioControllerBase::GetGroup(StreamGroup::MUSIC); }

}  // namespace

// The effects group answers for music and voices too, because EnableSounds mutes all streams
// together.
bool GameSettings::IsSoundsEnabled() { return !Effects().IsMuted(); }

void GameSettings::EnableSounds(bool enabled) {
  AudioControllerBase::MuteAllStreams(!enabled, true);
  // Raised last, once the streams have been told, and also when the switch already stood that way.
  OnSoundsEnabled().Raise(enabled);
}

Event<bool>& GameSettings::OnSoundsEnabled() { return Service<SoundSwitch>().flipped; }

float GameSettings::GetSoundsVol() { return Effects().Volume(); }
void GameSettings::SetSoundsVol(float volume) { Effects().SetVolume(volume, true); }
float GameSettings::GetMusicVol() { return Music().Volume(); }
void GameSettings::SetMusicVol(float volume) { Music().SetVolume(volume, true); }
PlainEvent<float>& GameSettings::OnSoundsVolumeChanged() { return Effects().OnGroupVolumeChanged; }
PlainEvent<float>& GameSettings::OnMusicVolumeChanged() { return Music().OnGroupVolumeChanged; }

bool GameSettings::IsVibroEnabled() { return Vibration::IsEnabled(); }
void GameSettings::EnableVibro(bool enabled) { Vibration::SetEnabled(enabled, true); }
PlainEvent<bool>& GameSettings::OnVibroEnabled() { return Vibration::OnVibroEnabled(); }

// The number is the enumerator's own value, so reordering `Language` would change what callers
// get.
int GameSettings::GetCurrentLang() { return static_cast<int>(LocalizationManager::GetLanguage()); }
void GameSettings::SetCurrentLang(Language language) { LocalizationManager::SetLanguage(language); }
