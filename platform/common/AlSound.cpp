#include "platform/common/AlSound.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Log.h"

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

/// A loudspeaker on its way. A sound server that is slow to answer can keep it for many seconds.
struct AlSound::Opening {
  std::mutex mutex;
  bool done = false;
  std::unique_ptr<Device> device;
};

namespace {

/// Whether the machine has somewhere to play: a sound card, a sound server, or a configuration that names a device.
/// Where it has none, the sound library would only print its own vain search for a card, which looks like a crash.
bool MayHaveLoudspeaker() {
  namespace fs = std::filesystem;
  for (const char* chosen : {"ALSOFT_DRIVERS", "PULSE_SERVER", "ALSA_CONFIG_PATH"}) {
    if (std::getenv(chosen) != nullptr) return true;
  }
  std::vector<fs::path> places{"/etc/asound.conf", "/run/pulse/native", "/dev/dsp"};
  if (const char* home = std::getenv("HOME")) places.push_back(fs::path(home) / ".asoundrc");
  if (const char* session = std::getenv("XDG_RUNTIME_DIR")) {
    places.insert(places.end(), {fs::path(session) / "pulse/native", fs::path(session) / "pipewire-0"});
  }
  std::error_code absent;
  if (std::ranges::any_of(places, [&](const fs::path& place) { return fs::exists(place, absent); })) return true;
  for (const fs::directory_entry& card : fs::directory_iterator("/dev/snd", absent)) {
    const std::string name = card.path().filename();
    if (name.starts_with("pcm") && name.ends_with('p')) return true;  // Playback, not capture.
  }
  return false;
}

}  // namespace

std::unique_ptr<AlSound::Device> AlSound::Open(Output output) {
  constexpr std::array kMemoryFormat{ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_SHORT_SOFT,
                                     ALC_FREQUENCY,
                                     AlStream::kRate,
                                     0};
  auto device = std::make_unique<Device>();
  const bool toMemory = output == Output::Memory;
  device->handle = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  device->loudspeaker = !toMemory;
  if (device->handle != nullptr) {
    device->context = alcCreateContext(device->handle, toMemory ? kMemoryFormat.data() : nullptr);
  }
  if (device->context == nullptr || alcMakeContextCurrent(device->context) == ALC_FALSE) return nullptr;
  return device;
}

AlSound::AlSound(Output output) {
  if (output == Output::Memory) {
    device_ = Open(output);
    return;
  }
  // The game starts meanwhile, and is heard from the moment the device is there. The thread keeps what it opens
  // should this object be gone by then.
  opening_ = std::make_shared<Opening>();
  if (!MayHaveLoudspeaker()) {
    opening_->done = true;
    return;
  }
  std::thread([opening = opening_] {
    std::unique_ptr<Device> device = Open(Output::Loudspeaker);
    const std::scoped_lock lock(opening->mutex);
    opening->device = std::move(device);
    opening->done = true;
  }).detach();
}

bool AlSound::Ready() {
  if (!opening_) return true;
  {
    const std::scoped_lock lock(opening_->mutex);
    if (!opening_->done) return false;
    device_ = std::move(opening_->device);
  }
  opening_.reset();
  if (!device_) Log::Warning("There is no sound device, so the game is silent.");
  return true;
}

AlSound::~AlSound() = default;

void AlSound::Follow(std::span<const SoundChannel> channels) {
  if (!Ready() || silent()) return;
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
