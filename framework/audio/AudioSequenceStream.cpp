/*
 * A routine begun by the constructor plays a request's silences and clips in turn on its stream,
 * pass after pass, and then completes the stream.
 */
#include "framework/audio/AudioSequenceStream.h"

#include "framework/audio/AudioHandler.h"
#include "framework/audio/AudioStream.h"
#include "framework/core/CoroutineHandler.h"

namespace {

Routine Silence(float seconds, bool realtime) {
  if (realtime) {
    co_await RealSeconds(seconds);
  } else {
    co_await Seconds(seconds);
  }
}

}  // namespace

AudioSequenceStream::AudioSequenceStream(AudioStream& stream, const AudioHandler& handler)
    : clips(handler.audio_clips), length(handler.CalculateFullLength()), repeats(handler.repeats) {
  routine_ = CoroutineHandler::Start(Play(stream, handler.intervals, handler.ignore_pause));
}

// The intervals are taken by value, since the request may be gone while the routine waits.
Routine AudioSequenceStream::Play(AudioStream& stream, std::vector<float> intervals, bool realtime) {
  do {
    // Takes one step more than there are clips, for the silence after the last.
    for (std::size_t index = 0; index <= clips.size(); ++index) {
      if (index < intervals.size()) co_await Silence(intervals[index], realtime);
      if (index == clips.size() || !stream.src()) break;
      stream.src()->Play(clips[index]);
      co_await stream.WaitForEndAudio();
    }
  } while (stream.src() && NextPass());
  stream.CompleteStream();  // Destroys this sequence.
}

// Both 0 and 1 end after the pass under way; 3 gives three passes in all.
bool AudioSequenceStream::NextPass() { return repeats < 0 || --repeats > 0; }
