#include "framework/audio/AudioControllerBase.h"
#include "game/ProjectScripts/Map/GameSettings.h"
#include "game/toolkit/scenekit/PauseButton.h"

/// For a scene that brings its own tune, which takes the place of the last scene's. The tune is muted when sounds are
/// off. With a pause button that is checked every frame, and a pause mutes it too.
class BackmusicMute : public Component {
 public:
  static void Describe(Schema<BackmusicMute>& schema) {
    schema.Field("Backmusic", &BackmusicMute::Backmusic).Field("PauseButton", &BackmusicMute::pauseButton);
  }

 private:
  void OnCreate() override {
    AudioStreamContainer& music = AudioControllerBase::GetGroup(StreamGroup::MUSIC);
    music.StopSounds();
    Backmusic->volume = music.VolumeMultiplierForStreams();
    Backmusic->mute = !GameSettings::IsSoundsEnabled();
  }

  void OnUpdate() override {
    if (pauseButton) Backmusic->mute = pauseButton->Pause() || !GameSettings::IsSoundsEnabled();
  }

  Handle<AudioSource> Backmusic;
  Handle<PauseButton> pauseButton;
};

REGISTER_COMPONENT(BackmusicMute);
