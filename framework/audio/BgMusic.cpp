/*
 * Carries one music source from scene to scene and copies the mute of the group MUSIC to it, on
 * creation and whenever `MusicMute` is called.
 */
#include "framework/audio/BgMusic.h"

#include "engine/scene/World.h"
#include "framework/audio/AudioControllerBase.h"

REGISTER_COMPONENT(BgMusic);

Handle<BgMusic> BgMusic::Instance() { return World::Find<BgMusic>(); }

void BgMusic::OnCreate() {
  MusicMute();
  object().SurviveSceneLoads();
  // Another instance was found, so this one goes and the music does not play twice.
  if (Instance().get() != this) object().Destroy();
}

void BgMusic::MusicMute() {
  object().Get<AudioSource>()->mute = AudioControllerBase::GetGroup(StreamGroup::MUSIC).IsMuted();
}
