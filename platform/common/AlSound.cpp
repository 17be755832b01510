#include "platform/common/AlSound.h"

#include <algorithm>
#include <array>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

struct AlSound::Device {
  /// A playback device mixes even silence in real time. Held, it rests.
  void Hold(bool hold) {
    if (loudspeaker && std::exchange(held, hold) != hold)
      hold ? alcDevicePauseSOFT(handle) : alcDeviceResumeSOFT(handle);
  }

  ~Device() {
    alcMakeContextCurrent(nullptr);
    if (context != nullptr) alcDestroyContext(context);
    if (handle != nullptr) alcCloseDevice(handle);
  }

  ALCdevice* handle = nullptr;
  ALCcontext* context = nullptr;
  bool loudspeaker = false;
  bool held = false;
};

AlSound::AlSound(Output output) : device_(std::make_unique<Device>()) {
  constexpr std::array kMemoryFormat{ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_SHORT_SOFT,
                                     ALC_FREQUENCY,
                                     AlStream::kRate,
                                     0};
  const bool toMemory = output == Output::Memory;
  device_->handle = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  device_->loudspeaker = !toMemory;
  if (device_->handle != nullptr) {
    device_->context = alcCreateContext(device_->handle, toMemory ? kMemoryFormat.data() : nullptr);
  }
  if (device_->context == nullptr || alcMakeContextCurrent(device_->context) == ALC_FALSE) device_.reset();
}

AlSound::~AlSound() = default;

void AlSound::Follow(std::span<const SoundChannel> channels) {
  if (silent()) return;
  std::erase_if(streams_, [&](const auto& entry) {
    return std::ranges::find(channels, entry.first, &SoundChannel::id) == channels.end() && !entry.second.RingingOut();
  });
  for (const SoundChannel& channel : channels) streams_.try_emplace(channel.id, channel).first->second.Follow(channel);
  // So a minimised game, or a quiet moment, costs no processor.
  device_->Hold(std::ranges::all_of(channels, &SoundChannel::paused) && streams_.size() == channels.size());
}

void AlSound::Mix(std::span<std::int16_t> samples) {
  if (silent()) {
    std::ranges::fill(samples, 0);
  } else {
    alcRenderSamplesSOFT(device_->handle, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
  }
}
