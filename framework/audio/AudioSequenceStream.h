#pragma once

#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/routine/Routine.h"

class AudioHandler;
class AudioStream;

/// Plays a request's clips and silences on one stream, from its making until its end or its destruction.
class AudioSequenceStream {
 public:
  AudioSequenceStream(AudioStream& stream, const AudioHandler& handler);
  ~AudioSequenceStream() { routine_.Stop(); }

  const std::vector<ClipRef> clips;
  const float length;
  /// The passes still to play, this one included; endless if negative.
  int repeats;

 private:
  Routine Play(AudioStream& stream, std::vector<float> intervals, bool realtime);
  bool NextPass();

  RoutineHandle routine_;
};
