/*
 * Writes the game's sound to a WAV file, one step's worth at a time, so its length follows the
 * steps played and not the time they took. The header is written first to hold its place. Finish
 * writes it again with the final sizes.
 */
#include "tools/playtest/WavRecorder.h"

#include <array>
#include <bit>

#include "engine/core/Time.h"
#include "tools/playtest/CreateFile.h"

namespace playtest {
namespace {

// The header's numbers and the samples are written as they lie in memory, and WAV wants the low
// byte first.
static_assert(std::endian::native == std::endian::little);

struct Header {
  std::array<char, 4> riff{'R', 'I', 'F', 'F'};
  std::uint32_t restBytes;
  std::array<char, 8> format{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatBytes = 16;
  std::uint16_t encoding = 1, channels = 2;
  std::uint32_t rate = AlStream::kRate, bytesPerSecond = AlStream::kRate * 4;
  std::uint16_t bytesPerFrame = 4, bitsPerSample = 16;
  std::array<char, 4> data{'d', 'a', 't', 'a'};
  std::uint32_t dataBytes;
};

}  // namespace

WavRecorder::WavRecorder(const std::string& path) : file_(CreateFile(path)) {
  if (sound_.silent()) throw std::runtime_error("OpenAL cannot mix to a file on this machine");
  WriteHeader();
}

void WavRecorder::RecordStep() {
  std::array<std::int16_t, 2 * AlStream::kRate / Time::kStepsPerSecond> samples{};
  sound_.Mix(samples);
  file_.write(reinterpret_cast<const char*>(samples.data()), sizeof samples);
  bytes_ += sizeof samples;
}

void WavRecorder::Finish() {
  WriteHeader();
  if (!file_.flush()) throw std::runtime_error("the sound could not be written");
}

void WavRecorder::WriteHeader() {
  // The size at the front leaves out itself and the four bytes before it: 1000 bytes of sound give
  // 44 - 8 + 1000 = 1036.
  const Header header{.restBytes = static_cast<std::uint32_t>(sizeof(Header) - 8 + bytes_), .dataBytes = bytes_};
  // This leaves the write position just behind the header, where the first samples belong. Samples
  // recorded after Finish would overwrite them.
  file_.seekp(0).write(reinterpret_cast<const char*>(&header), sizeof header);
}

}  // namespace playtest
