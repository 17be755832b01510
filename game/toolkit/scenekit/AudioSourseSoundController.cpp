/*
 * Copies the pause panel's state to the listed audio sources at every update.
 */
#include "engine/audio/AudioSource.h"
#include "game/toolkit/scenekit/PauseButton.h"

/// Mutes its sources while the pause panel is shown.
class AudioSourseSoundController : public Component {
 public:
  static void Describe(Schema<AudioSourseSoundController>& schema) {
    schema.Field("PauseButtonScript", &AudioSourseSoundController::PauseButtonScript)
        .Field("SoundsSources", &AudioSourseSoundController::SoundsSources);
  }

 private:
  void OnUpdate() override {
    for (const Handle<AudioSource>& source : SoundsSources) {
      // Empty handles are skipped. The flag is written each time, so a mute set elsewhere on these
      // sources lasts only until the next update.
      if (source) source->mute = PauseButtonScript->PanelShown();
    }
  }

  Handle<PauseButton> PauseButtonScript;
  std::vector<Handle<AudioSource>> SoundsSources;
};

REGISTER_COMPONENT(AudioSourseSoundController);
