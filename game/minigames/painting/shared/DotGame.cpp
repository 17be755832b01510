/*
 * Releases the audio controller before the new clip starts, and answers that clip's length for
 * timing.
 */
#include "game/minigames/painting/shared/DotGame.h"

#include "framework/audio/AudioController.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

float DotGame::RepeatingTalk(const std::string& sound) {
  AudioControllerBase::Release(true);
  AudioController::PlaySound(sound);
  return MyUtilClass::GetSoundLength(sound);
}
