#pragma once

#include "framework/audio/AudioController.h"

/// Questions about a group of sounds.
class Common {
 public:
  static bool IsMusicLikeGroup(StreamGroup group) { return AudioController::GetGroup(group).IsMusicLike(); }
  static bool IsSoloGroup(StreamGroup group) { return AudioController::GetGroup(group).Solo(); }
  static float GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }
  /// Whether the player has switched off that kind of sound: the music, or the effects for all the rest.
  static bool IsGroupSettingsMuted(StreamGroup group) {
    return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
  }
};
