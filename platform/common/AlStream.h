#pragma once

#include <memory>
#include <string>

#include "engine/audio/SoundDevice.h"

struct OggOpusFile;

/// One clip on an OpenAL source, decoded a little at a time so that even a long one starts without a stall.
class AlStream {
 public:
  static constexpr int kRate = 48000;

  explicit AlStream(const SoundChannel& channel);
  ~AlStream();
  AlStream(const AlStream&) = delete;
  AlStream& operator=(const AlStream&) = delete;

  void Follow(const SoundChannel& channel);
  /// Whether it is sounding its very end, which the loudspeaker reaches a moment after the engine's clock.
  bool RingingOut() const;

 private:
  int Query(int property) const;
  void DropPlayedChunks() const;
  void QueueChunk(bool loop);

  std::string bytes_;
  std::unique_ptr<OggOpusFile, void (*)(OggOpusFile*)> decoder_;
  unsigned source_ = 0;
  bool looped_ = false;
  bool nearEnd_ = false;
};
