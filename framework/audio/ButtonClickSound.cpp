/*
 * Plays the click sound named in `VyxSettings` and vibrates for 20 milliseconds, through a static
 * method that needs no button.
 */
#include "framework/audio/ButtonClickSound.h"

#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/Vibration.h"
#include "framework/core/VyxSettings.h"

REGISTER_COMPONENT(ButtonClickSound);

void ButtonClickSound::Play() {
  constexpr int kVibrationMilliseconds = 20;
  AudioControllerBase::Play(VyxSettings::settings().click_btn_sound).IgnorePause(true).Start();
  Vibration::Vibrate(kVibrationMilliseconds);
}
