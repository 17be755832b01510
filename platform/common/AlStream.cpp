/*
 * Streams an Opus clip through an OpenAL source. Each Follow call applies the channel's gain and
 * pitch, frees the chunks already played, decodes a few more and keeps the source running. A clip
 * that cannot be opened leaves `source_` at 0, which turns Follow and the destructor into no-ops.
 */
#include "platform/common/AlStream.h"

#include <algorithm>
#include <array>

#include <AL/al.h>
#include <AL/alext.h>
#include <opusfile.h>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace {

constexpr int kChunkFrames = AlStream::kRate / 10;
/// Two seconds in hand ride out the loading of a scene.
constexpr int kChunksAhead = 20;
// Spreads the decoding out: an empty queue takes ten calls to reach its twenty chunks.
constexpr int kChunksPerStep = 2;

}  // namespace

AlStream::AlStream(const SoundChannel& channel) : decoder_(nullptr, op_free) {
  Guard([&] { bytes_ = channel.clip->ReadBytes(); });
  // The decoder reads straight from `bytes_`, which must stay unchanged and outlive it. The member
  // order sees to the latter.
  decoder_.reset(op_open_memory(reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size(), nullptr));
  if (!decoder_) return;
  // Opus positions count at 48 kHz whatever the source was, so 1.5 seconds is frame 72000.
  if (channel.position > 0) op_pcm_seek(decoder_.get(), static_cast<ogg_int64_t>(channel.position * kRate));
  alGenSources(1, &source_);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

AlStream::~AlStream() {
  if (source_ == 0) return;
  // Stopping marks every queued buffer as played, so the next call can free them all.
  alSourceStop(source_);
  DropPlayedChunks();
  alDeleteSources(1, &source_);
}

void AlStream::Follow(const SoundChannel& channel) {
  if (source_ == 0) return;
  alSourcef(source_, AL_GAIN, channel.gain);
  alSourcef(source_, AL_PITCH, std::max(channel.pitch, 0.01F));
  if (channel.paused) return alSourcePause(source_);

  DropPlayedChunks();
  for (int count = 0; count < kChunksPerStep && Query(AL_BUFFERS_QUEUED) < kChunksAhead; ++count)
    QueueChunk(channel.loop);
  // Covers the first start, the end of a pause, and a source that stopped because its queue ran
  // dry.
  if (Query(AL_SOURCE_STATE) != AL_PLAYING && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
  nearEnd_ = channel.position + 2 * Time::kStep * channel.pitch >= channel.clip->length();
}

bool AlStream::RingingOut() const { return nearEnd_ && !looped_ && Query(AL_SOURCE_STATE) == AL_PLAYING; }

int AlStream::Query(int property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

void AlStream::DropPlayedChunks() const {
  for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    alDeleteBuffers(1, &buffer);
  }
}

void AlStream::QueueChunk(bool loop) {
  std::array<opus_int16, std::size_t{2} * kChunkFrames> samples;
  int filled = 0;
  // `rewound` allows one rewind without new samples in between. A looping clip that yields nothing
  // would otherwise spin here for ever.
  for (bool rewound = false; filled < std::ssize(samples);) {
    const int frames = op_read_stereo(decoder_.get(), &samples[filled], static_cast<int>(samples.size()) - filled);
    if (frames > 0) {
      filled += 2 * frames;
      rewound = false;
    } else if (loop && !rewound && op_pcm_seek(decoder_.get(), 0) == 0) {
      looped_ = rewound = true;
    } else {
      break;
    }
  }
  if (filled == 0) return;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(filled * sizeof(opus_int16)), kRate);
  alSourceQueueBuffers(source_, 1, &buffer);
}
