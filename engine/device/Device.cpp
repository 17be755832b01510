/*
 * Answers questions about the device from one profile, made at first use, and passes actions on to
 * the platform of the running engine. Files, clock and host come straight from the platform, while
 * safe area, quality and calendar shift come from the profile.
 */
#include "engine/device/Device.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Address.h"
#include "engine/device/Clock.h"
#include "engine/device/FileSystem.h"
#include "engine/graphics/Screen.h"
#include "engine/resources/Content.h"

namespace {

const Platform& Machine() { return Engine::Current().platform(); }

Data ReadProfileFile(const std::string& path) {
  if (path.empty()) return Content::Yaml("devices/desktop.yaml");
  const std::optional<std::string> yaml = Device::Files().Read(path);
  if (!yaml) throw DataError(path + ": no such file");
  return Data::Parse(*yaml, path);
}

struct DeviceState {
  // Later sources win: the host's description, then the profile file, then the language option.
  // Nothing in here may ask for `Device::Profile()`, because the service is registered only after
  // this constructor returns and the call would construct another one, without end.
  DeviceState() {
    const EngineOptions& options = Engine::Current().options();
    Machine().host.Describe(profile);
    profile.Apply(ReadProfileFile(options.deviceProfile));
    if (!options.language.empty()) profile.language = options.language;
  }

  DeviceProfile profile;
  int sleepTimeout = Host::kSleepAsUsual;
};

}  // namespace

const DeviceProfile& Device::Profile() { return EditProfile(); }
DeviceProfile& Device::EditProfile() { return Service<DeviceState>().profile; }

Rect Device::SafeArea() {
  const Vec2 screen(Screen::Size());
  // Shares become whole pixels: 0.05 of a width of 1334 is 66.7, rounded to 67.
  return {glm::round(Profile().safeArea.min * screen), glm::round(Profile().safeArea.max * screen)};
}

void Device::SetQualityLevel(int level) {
  // The upper bound relies on `DeviceProfile::Apply` having refused an empty list of levels.
  EditProfile().qualityLevel = std::clamp(level, 0, static_cast<int>(Profile().qualityLevels.size()) - 1);
}

void Device::SetSleepTimeout(int seconds) {
  Machine().host.SetSleepTimeout(Service<DeviceState>().sleepTimeout = seconds);
}
int Device::SleepTimeout() { return Service<DeviceState>().sleepTimeout; }

std::int64_t Device::ZoneOffsetMilliseconds(std::int64_t moment) { return Machine().clock.ZoneOffset(moment); }

FileSystem& Device::Files() { return Machine().files; }
const std::string& Device::DataFolder() { return Engine::Current().options().dataFolder; }
std::string Device::CacheFolder() { return DataFolder() + "/cache"; }

bool Device::Open(const std::string& address) {
  if (!IsWebAddress(address) && !IsStoreLink(address)) {
    Log::Warning("Not opened, since it is neither a web page nor a store link: '{}'", address);
    return false;
  }
  Log::Info("Opening {}", address);
  Machine().host.Open(address);
  return true;
}

void Device::Quit() { Engine::Current().RequestQuit(); }
Plugins& Device::plugins() { return Machine().plugins; }

std::int64_t Time::WallMilliseconds() {
  // Shifts the calendar only: 1.5 hours add 5,400,000 milliseconds, while the engine's frame
  // clocks stay as they are.
  return Machine().clock.Milliseconds() + std::llround(Device::Profile().clockOffsetHours * 3'600'000.0);
}
