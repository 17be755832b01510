/*
 * Starts all listed effects as loops in the group FX and keeps their handles, through which they
 * are stopped when the component is destroyed.
 */
#include "framework/audio/AudioController.h"

/// Loops effects for as long as it exists: the sea, birds, a crowd.
class FxLoop : public Component {
 public:
  struct SoundToPlay {
    static void Describe(Schema<SoundToPlay>& schema) {
      schema.Field("nameSound", &SoundToPlay::nameSound).Field("volume", &SoundToPlay::volume);
    }

    std::string nameSound;
    float volume = 1;
  };

  static void Describe(Schema<FxLoop>& schema) { schema.Field("fxs", &FxLoop::fxs); }

 private:
  void OnStart() override {
    for (const SoundToPlay& fx : fxs) {
      audioSourceFx.push_back(AudioController::PlaySound(fx.nameSound, StreamGroup::FX, fx.volume, true));
    }
  }

  void OnDestroy() override {
    // A loop does not end by itself, and the group's sources outlive the scene, so it would
    // otherwise be heard in the next one. A handle whose sound is already over ignores the call.
    for (const PlayingSound& sound : audioSourceFx) sound.Stop();
  }

  std::vector<SoundToPlay> fxs;
  std::vector<PlayingSound> audioSourceFx;
};

REGISTER_COMPONENT(FxLoop);
