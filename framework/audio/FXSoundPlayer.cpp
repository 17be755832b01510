/*
 * Creates a source for each name in `nameOfAudioRes` and plays, repeats, pauses or stops it by
 * index. The names and `playerPool` run in parallel, so the list must keep its order and length
 * after `OnCreate`. `isStop` is how `StopSound` tells a running `Repeat` to end.
 */
#include "framework/audio/FXSoundPlayer.h"

#include "engine/core/Log.h"
#include "framework/audio/AudioControllerBase.h"

REGISTER_COMPONENT(FXSoundPlayer);

SoundData::SoundData(ClipRef clip, Object& parent, float volume)
    : audioSource(parent.AddChild("Player")->Add<AudioSource>()) {
  audioSource->SetClip(std::move(clip));
  audioSource->volume = volume;
}

void FXSoundPlayer::Describe(Schema<FXSoundPlayer>& schema) {
  // Before others, so that they can play its sounds as they are created.
  schema.Field("volume", &FXSoundPlayer::volume)
      .Field("nameOfAudioRes", &FXSoundPlayer::nameOfAudioRes)
      .CreateOrder(-1);
}

void FXSoundPlayer::OnCreate() {
  // A muted group gives the sources a volume of 0 instead of muting them, so `SetVolumeLevel` can
  // make them heard later.
  const bool isMute = AudioControllerBase::GetGroup(StreamGroup::FX).IsMuted();
  for (const std::string& name : nameOfAudioRes) {
    // A name without a clip gets its entry too, which keeps the later indices in step with the
    // names.
    playerPool.emplace_back(AudioControllerBase::GetSound(name), object(), isMute ? 0 : volume);
  }
}

void FXSoundPlayer::PlaySound(int index, bool isLoop) {
  if (!Has(index)) return Log::Info("Play sound error");
  SoundData& sound = playerPool[index];
  sound.isStop = false;
  sound.audioSource->loop = isLoop;
  sound.audioSource->Stop();
  sound.audioSource->Play();
}

void FXSoundPlayer::PlaySound(const std::string& name, bool isLoop) {
  if (const int index = IndexOf(name); Has(index)) PlaySound(index, isLoop);
}

// The index must be valid, as `at` throws otherwise. The flag is cleared first, since one left
// from an earlier `StopSound` would end the routine before its first pass.
void FXSoundPlayer::PlayWithDelay(int index, float delay) {
  playerPool.at(index).isStop = false;
  Run(Repeat(index, delay));
}

// With a clip of 2 seconds and a delay of 0.5 it plays at 0, 2.5 and 5 seconds. The flag is looked
// at only after each wait. The reference is held across the waits, so the pool must not grow
// meanwhile.
Routine FXSoundPlayer::Repeat(int index, float delay) {
  const SoundData& sound = playerPool[index];
  const ClipRef clip = sound.audioSource->clip();
  while (clip && !sound.isStop) {
    sound.audioSource->Play();
    co_await Seconds(clip->length() + delay);
  }
}

void FXSoundPlayer::StopSound(int index) {
  if (!Has(index)) return;
  SoundData& sound = playerPool[index];
  sound.audioSource->Stop();
  sound.audioSource->loop = false;
  sound.isStop = true;
}

void FXSoundPlayer::SetPause(bool isPause) {
  for (const SoundData& sound : playerPool) isPause ? sound.audioSource->Pause() : sound.audioSource->Resume();
}

int FXSoundPlayer::IndexOf(const std::string& name) const {
  // An unknown name gives the size of the list, which `Has` refuses: with three names that is 3.
  return static_cast<int>(std::ranges::find(nameOfAudioRes, name) - nameOfAudioRes.begin());
}

bool FXSoundPlayer::Has(int index) const {
  return index >= 0 && index < std::ssize(playerPool) && playerPool[index].audioSource;
}
