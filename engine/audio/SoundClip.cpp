/*
 * Reads an Opus clip from the content on demand and works out its length once.
 */
#include "engine/audio/SoundClip.h"

#include <opusfile.h>

#include "engine/core/Log.h"
#include "engine/resources/Content.h"

SoundClip::SoundClip(std::string path) : path_(std::move(path)), name_(FileStem(path_)) {}

std::string SoundClip::ReadBytes() const { return Content::Read(path_).value_or(""); }

float SoundClip::length() const {
  // The 0 of a damaged file is kept too, so it is reported only once.
  if (length_) return *length_;
  constexpr float kSamplesPerSecond = 48000;
  const std::string bytes = ReadBytes();
  const std::unique_ptr<OggOpusFile, decltype(&op_free)> file(
      op_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr), &op_free);
  if (!file) Log::Missing("sound {} (damaged)", path_);
  // Opus counts samples at 48 kHz whatever the source's rate: 96000 samples are 2 seconds.
  length_ = file ? static_cast<float>(op_pcm_total(file.get(), -1)) / kSamplesPerSecond : 0;
  return *length_;
}
