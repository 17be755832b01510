/*
 * Static forms of the setters of AudioHandler, each passing its value on and returning the same
 * request for further calls, with a shortcut to a group's container.
 */
#pragma once

#include "framework/audio/AudioControllerBase.h"

/// A request's setters, each of which goes back to the usual value when it is given none.
class AudioHandlerExtensions {
 public:
  // Refused with an error while the sound plays, as are SetIgnorePause and SetIntervals.
  static AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return handler.Group(group);
  }
  static AudioHandler& SetVolume(AudioHandler& handler, float volume = 1) { return handler.Volume(volume); }
  static AudioHandler& SetLoop(AudioHandler& handler, bool loop = false) { return handler.Loop(loop); }
  static AudioHandler& SetPitch(AudioHandler& handler, float pitch = 1) { return handler.Pitch(pitch); }
  static AudioHandler& SetIgnorePause(AudioHandler& handler, bool ignore = false) {
    return handler.IgnorePause(ignore);
  }
  // Without a value the list is emptied, so a single clip plays by itself again, not as a
  // sequence.
  static AudioHandler& SetIntervals(AudioHandler& handler, std::vector<float> seconds = {}) {
    return handler.Intervals(std::move(seconds));
  }
  static AudioStreamContainer& Container(StreamGroup group) { return AudioControllerBase::GetGroup(group); }
};
