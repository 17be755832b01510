/*
 * Offers sound calls in two families, told apart by whether the caller brings a source, and short
 * calls that act on a whole stream group. Sounds can be asked for by name or by clip, singly or as
 * a list. Stopping, muting and volume go to the object that GetGroup returns, so the calls for one
 * group share its state. The using lines are needed because a function declared here hides the
 * base class's overloads of the same name.
 */
#pragma once

#include "framework/audio/AudioControllerBase.h"

/// The game's usual sound calls. Unlike `PlayVoice`, `PlaySound` plays the same sound twice if it is asked twice.
class AudioController : public AudioControllerBase {
 public:
  using AudioControllerBase::IsSoundPlaying;
  using AudioControllerBase::Release;
  using AudioControllerBase::StopSound;

  // The second argument picks the family: a StreamGroup leads to the forms that return a
  // PlayingSound, an AudioSource handle to those that return seconds.
  static PlayingSound PlaySound(const std::string& snd_name, StreamGroup group = StreamGroup::FX,
                                float volume_override = 1, bool loop = false);
  static PlayingSound PlaySound(ClipRef clip, StreamGroup group = StreamGroup::FX, float volume_override = 1,
                                bool loop = false);
  // Takes a list of intervals, where the form for names takes one number for all.
  static PlayingSound PlaySound(std::vector<ClipRef> clips, StreamGroup group = StreamGroup::FX,
                                std::vector<float> intervals = {}, float volume_override = 1, bool loop = false);
  /// `interval` is added to the silence before each clip.
  static PlayingSound PlaySound(const std::vector<std::string>& snd_name, StreamGroup group = StreamGroup::FX,
                                float interval = 0, float volume_override = 1, bool loop = false);

  // The same on the caller's own source, if that still exists. They answer the seconds that the sound will take.
  static float PlaySound(const std::string& snd_name, Handle<AudioSource> custom_src,
                         StreamGroup group = StreamGroup::FX, float volume_override = 1, bool loop = false,
                         float pitch = 1, Callback<> on_complete = {});
  // The group has no default here, unlike in the other forms with a source, so the caller must
  // name it.
  static float PlaySound(ClipRef clip, Handle<AudioSource> custom_src, StreamGroup group, float volume_override = 1,
                         bool loop = false, float pitch = 1, Callback<> on_complete = {});
  static float PlaySound(std::vector<ClipRef> clips, Handle<AudioSource> custom_src,
                         StreamGroup group = StreamGroup::FX, std::vector<float> intervals = {},
                         float volume_override = 1, bool loop = false, float pitch = 1, Callback<> on_complete = {});
  // An interval of zero or less adds no silence.
  static float PlaySound(const std::vector<std::string>& snd_name, Handle<AudioSource> custom_src,
                         StreamGroup group = StreamGroup::FX, float interval = 0, float volume_override = 1,
                         bool loop = false, float pitch = 1, Callback<> on_complete = {});

  // Asks one group only, so the caller must name the group in which the sound was started.
  static int StopSound(const std::string& snd_name, StreamGroup group) { return GetGroup(group).StopSound(snd_name); }
  // Stops all the group's sounds, whatever their names.
  static void Release(StreamGroup group) { GetGroup(group).StopSounds(); }
  static bool IsSoundPlaying(const std::string& snd_name, StreamGroup group) {
    return GetGroup(group).IsSoundPlaying(snd_name);
  }

  // True mutes and false brings the sound back. Saving is off unless asked for, so a passing mute
  // does not touch the settings.
  static void MuteStreams(StreamGroup group, bool param, bool save_settings = false) {
    GetGroup(group).Mute(param, save_settings);
  }
  // Turns the meaning round and asks for saving: EnableMusic(false) becomes a mute of MUSIC with
  // both flags true.
  static void EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, true); }
  static void SetStreamsVolume(float volume, StreamGroup group) { GetGroup(group).SetVolume(volume); }
  // Chooses between music and sounds by a flag, where the form above takes one exact group.
  static void SetStreamsVolume(float volume, bool is_music) {
    is_music ? SetMusicVolume(volume) : SetSoundsVolume(volume);
  }
  static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
  // Another name for GetGroupVolume, with the same result.
  static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
};
