/*
 * Tells the engine about a Linux machine and passes its wishes on to the desktop. Describe gathers
 * the language from the locale variables, the network from the list of interfaces and the hardware
 * from the kernel and SDL, all read afresh at each call. What can't be read falls back to a plain
 * value, such as English, no network or 0 MHz, and stops nothing.
 */
#include "platform/desktop/DesktopHost.h"

#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <thread>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/device/DeviceProfile.h"

namespace {

// The first variable that is set and not empty decides, even if its language is not in the table:
// with LANG=C.UTF-8 alone the key is "C", which gives English.
std::string LocaleLanguage() {
  static const std::map<std::string_view, std::string_view> kNames{
      {"ar", "Arabic"},    {"be", "Belarusian"}, {"bn", "Bengali"},   {"ca", "Catalan"},    {"cs", "Czech"},
      {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},     {"es", "Spanish"},    {"fi", "Finnish"},
      {"fil", "Filipino"}, {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},      {"id", "Indonesian"},
      {"it", "Italian"},   {"ja", "Japanese"},   {"kk", "Kazakh"},    {"ko", "Korean"},     {"ky", "Kyrgyz"},
      {"nb", "Norwegian"}, {"nl", "Dutch"},      {"nn", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"},
      {"ro", "Romanian"},  {"ru", "Russian"},    {"si", "Sinhala"},   {"sq", "Albanian"},   {"sv", "Swedish"},
      {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    // The key ends at the first of these marks, so "pt_BR.UTF-8" is looked up as "pt", and a list
    // such as "de:fr" counts by its first entry.
    const auto found = kNames.find({value, std::strcspn(value, "_.@:")});
    return std::string(found != kNames.end() ? found->second : "English");
  }
  return "English";
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  bool found = false;
  for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
    // Both flags are masked and compared at once: the link must be running and must not be the
    // loopback, which would otherwise count as a network on its own.
    found |= (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(first);
  return found;
}

DeviceProfile::Hardware ReadHardware() {
  utsname system{};
  uname(&system);
  int kilohertz = 0;
  // Without this file the number stays 0, and so do the megahertz. The file counts in kilohertz:
  // 3600000 becomes 3600.
  std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
  return {.system = fmt::format("{} {}", system.sysname, system.release),
          .processors = SDL_GetCPUCount(),
          .megahertz = kilohertz / 1000,
          .memoryMegabytes = SDL_GetSystemRAM()};
}

}  // namespace

void DesktopHost::Describe(DeviceProfile& profile) {
  profile.language = LocaleLanguage();
  profile.reachability = HasNetwork() ? Reachability::LocalNetwork : Reachability::None;
  profile.hardware = ReadHardware();
}

void DesktopHost::Open(const std::string& address) {
  std::string program = "xdg-open";
  std::string argument = address;
  // The spawn call wants pointers to writable characters and a null at the end, hence the local
  // strings. No shell is involved, so the address arrives as one argument whatever spaces or signs
  // it has.
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // The error comes back as the result, not in errno, and 0 means that the child has started.
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    Log::Warning("Could not start {}: {}", program, std::strerror(error));
    return;
  }
  // An ended child stays in the process table until it is waited for. Waiting here would hold up
  // the game, so a thread of its own does it, with a copy of the process number.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();  // It may last as long as the browser does.
}

void DesktopHost::SetSleepTimeout(int seconds) {
  // A desktop lets a program hold the screen saver off, but not set its time.
  if (seconds == kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}
