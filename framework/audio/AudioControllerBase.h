#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/audio/AudioHandler.h"
#include "framework/audio/AudioStreamContainer.h"

/// Plays sounds in groups and keeps the volumes. When a transition has darkened the screen it stops all but the music,
/// and refuses new sounds until the next scene is half loaded. Lines are said one at a time, and each is said whole.
class AudioControllerBase {
 public:
  /// The clip in the current language, or else the one without a language. One that is not there is reported.
  static ClipRef GetSound(const std::string& snd_name);

  // Requests, to be adjusted and started. Among several names, "||0.5" stands for half a second of silence.
  static AudioHandler Play(const std::string& sound);
  static AudioHandler Play(const std::vector<std::string>& sounds);
  static AudioHandler Play(std::initializer_list<std::string> sounds) { return Play(std::vector(sounds)); }
  static AudioHandler Play(ClipRef clip) { return Play(std::vector{std::move(clip)}); }
  static AudioHandler Play(std::vector<ClipRef> clips);

  // A line or a tune that is playing already goes on, and is not doubled.
  static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1, bool loop = false);
  static PlayingSound PlayMusic(const std::string& name, float volume = 1, bool loop = true);
  static PlayingSound PlayMusic(ClipRef clip, float volume = 1, bool loop = true);

  static bool IsValidPlay();
  /// Lines are refused from when the screen begins to darken for a change of scene, so that none is cut by it.
  static bool IsValidLine();
  /// Seconds until every line that has begun or is waiting for its turn will have been said.
  static float SpeechAhead();
  /// The seconds that a line asked for now waits, so that it is not said over another. The lines of a chorus that
  /// are asked for in one frame speak together.
  static float TurnOfNextLine(bool chorus);
  static bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false);
  /// Answers how many sounds had that name.
  static int StopSound(const std::string& snd_name, float fade_duration = 0);
  /// Stops everything.
  static void Release(bool leave_music = false);
  static void ReleaseLeaveMusic() { Release(true); }
  static void Pause(bool param);

  /// The master volume, which also scales sources outside the groups.
  static void SetVolume(float volume, bool save_prefs = false);
  static void Mute(bool main_mute, bool save_prefs = false) { SetVolume(main_mute ? 0 : 1, save_prefs); }
  static bool IsMuted();
  static void SetSoundsVolume(float volume, bool save_prefs = false);
  static void SetMusicVolume(float volume, bool save_prefs = false);
  static void MuteAllStreams(bool mute, bool save_prefs = false);

  static std::deque<AudioStreamContainer>& GetGroups();
  static AudioStreamContainer& GetGroup(int index) { return GetGroups().at(index); }
  static AudioStreamContainer& GetGroup(StreamGroup group) { return GetGroup(static_cast<int>(group)); }

  /// A line that is no error is written only with the setting `audio_controller_debug`.
  static void LogMessage(const std::string& msg, bool error = false);
};
