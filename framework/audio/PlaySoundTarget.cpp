/*
 * Starts a sound of an `FXSoundPlayer` when the component is enabled, at once or after
 * `delayTime`, and stops it after `time` if asked to, or else when the component is disabled.
 */
#include "framework/audio/FXSoundPlayer.h"

/// Plays one sound of an `FXSoundPlayer` while its object is active.
class PlaySoundTarget : public Component {
 public:
  static void Describe(Schema<PlaySoundTarget>& schema) {
    schema.Field("fxPlayer", &PlaySoundTarget::fxPlayer)
        .Field("soundIndex", &PlaySoundTarget::soundIndex)
        .Field("isLoop", &PlaySoundTarget::isLoop)
        .Field("isStopAfterTime", &PlaySoundTarget::isStopAfterTime)
        .Field("time", &PlaySoundTarget::time)
        .Field("isPlayWithDelay", &PlaySoundTarget::isPlayWithDelay)
        .Field("delayTime", &PlaySoundTarget::delayTime);
  }

 private:
  void OnEnable() override {
    // The delay comes once, before the start. This does not use the repeats of
    // `FXSoundPlayer::PlayWithDelay`.
    isPlayWithDelay ? CallAfter(delayTime, Callback<>(this, &PlaySoundTarget::Play)) : Play();
    // The time runs from the enabling, not from the start of the sound: a delay of 1 and a time of
    // 3 leave 2 seconds to hear.
    if (isStopAfterTime) Run(StopInTime());
  }

  void OnDisable() override {
    // The player may already be gone, for instance when both are destroyed with their scene.
    if (fxPlayer) fxPlayer->StopSound(soundIndex);
  }

  void Play() { fxPlayer->PlaySound(soundIndex, isLoop); }

  Routine StopInTime() {
    co_await Seconds(time);
    fxPlayer->StopSound(soundIndex);
  }

  Handle<FXSoundPlayer> fxPlayer;
  int soundIndex = 0;
  bool isLoop = false;
  bool isStopAfterTime = false;
  float time = 0;
  bool isPlayWithDelay = false;
  float delayTime = 0;
};

REGISTER_COMPONENT(PlaySoundTarget);
