/*
 * Links a toggle button to one mute or to the vibration. `OnEnable` reads the current state into
 * the button, and `OnValueChanged` passes a switch by the player on to `AudioController` or
 * `Vibration`. The flag `active` keeps the two apart, so that showing a state is not taken for a
 * choice.
 */
#include "engine/device/Device.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/Vibration.h"
#include "framework/core/ToggleButton.h"

/// A switch of the settings, which is on while its sound is off. The mute of a single group is not stored.
class AudioToggle : public ToggleButton {
 public:
  enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };

  static void Describe(Schema<AudioToggle>& schema) {
    schema.Extends<ToggleButton>().Field("ToggleType", &AudioToggle::ToggleType);
  }

  void OnValueChanged(bool silent) override {
    if (!active) return;
    if (ToggleType == Toggles::Sounds) return AudioController::Mute(silent, true);
    // The switch is on for silence, so the value is turned round: on means `SetEnabled(false,
    // true)`.
    if (ToggleType == Toggles::Vibro) return Vibration::SetEnabled(!silent, true);
    AudioController::MuteStreams(Group(), silent);
  }

 private:
  void OnCreate() override {
    const bool cannotVibrate = ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(Device::Profile().platform);
    if (ToggleType == Toggles::MusicDeprecated || cannotVibrate) return object().SetActive(false);
    ToggleButton::OnCreate();
  }

  // Reads the state anew each time, as it may have changed elsewhere while the switch was hidden.
  void OnEnable() override {
    if (!toggle) return;
    active = false;
    SetToggle(IsSilent());
    active = true;
  }

  bool IsSilent() const {
    if (ToggleType == Toggles::Sounds) return AudioController::IsMuted();
    if (ToggleType == Toggles::Vibro) return !Vibration::IsEnabled();
    return AudioController::GetGroup(Group()).IsMuted();
  }

  // `Sounds` and `Vibro` are dealt with before both calls, so the fallback to FX serves only the
  // kind `FX`.
  StreamGroup Group() const {
    if (ToggleType == Toggles::Music) return StreamGroup::MUSIC;
    return ToggleType == Toggles::Voice ? StreamGroup::VOICE : StreamGroup::FX;
  }

  Toggles ToggleType = Toggles::Sounds;
  bool active = false;  ///< Off while it only shows the state.
};

REGISTER_COMPONENT(AudioToggle);
