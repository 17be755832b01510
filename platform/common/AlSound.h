#pragma once

#include <map>
#include <memory>

#include "engine/audio/SoundDevice.h"
#include "platform/common/AlStream.h"

/// Plays through OpenAL. Where there is no device to be had, it is silent.
class AlSound final : public SoundDevice {
 public:
  enum class Output { Loudspeaker, Memory };

  explicit AlSound(Output output);
  ~AlSound() override;

  void Follow(std::span<const SoundChannel> channels) override;

  bool silent() const { return device_ == nullptr; }
  /// For `Output::Memory`: lets time pass, and fills `samples` (left, right, left …, at `AlStream::kRate`) with it.
  void Mix(std::span<std::int16_t> samples);

 private:
  struct Device;

  std::unique_ptr<Device> device_;
  std::map<std::uint64_t, AlStream> streams_;
};
