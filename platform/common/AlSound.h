#pragma once

#include <map>
#include <memory>

#include "engine/audio/SoundDevice.h"
#include "platform/common/AlStream.h"

/// Plays through OpenAL. Where there is no device to be had, it is silent, and says so once it knows.
class AlSound final : public SoundDevice {
 public:
  enum class Output { Loudspeaker, Memory };

  /// The loudspeaker opens in the background: the game does not wait for it.
  explicit AlSound(Output output);
  ~AlSound() override;

  void Follow(std::span<const SoundChannel> channels) override;

  /// Also while the loudspeaker is still opening.
  bool silent() const { return device_ == nullptr; }
  /// For `Output::Memory`: lets time pass, and fills `samples` (left, right, left …, at `AlStream::kRate`) with it.
  void Mix(std::span<std::int16_t> samples);

 private:
  struct Device;
  struct Opening;

  static std::unique_ptr<Device> Open(Output output);
  /// Whether the device is settled, there or not.
  bool Ready();

  std::unique_ptr<Device> device_;
  std::shared_ptr<Opening> opening_;
  std::map<std::uint64_t, AlStream> streams_;
};
