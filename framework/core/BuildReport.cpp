/*
 * Assembles one tagged text out of four sections: the project and device, the ad settings, the
 * rating offer and the notifications. Each helper ends its own section with a line break, so
 * `BuildReport` only joins them. The values are read anew at each call.
 */
#include "framework/core/BuildReport.h"

#include "engine/device/AdService.h"
#include "engine/device/Device.h"
#include "engine/device/Plugins.h"
#include "framework/core/Utils.h"
#include "framework/outreach/NativeNotifications.h"
#include "framework/scenes/SceneOfferBase.h"

namespace {

constexpr const char* kEngineVersion = "1.0";
constexpr const char* kFrameworkVersion = "7.4.2";

std::string ProjectInfo() {
  const DeviceProfile& device = Device::Profile();
  const DeviceProfile::Hardware& hardware = device.hardware;
  return fmt::format("{}: <b>{}</b>\n", device.applicationId, device.applicationVersion) +
         fmt::format("Engine: <b>{}</b> Morvane: <b>{}</b> Ads: <b>{}</b>\n", kEngineVersion, kFrameworkVersion,
                     Device::plugins().ads().version()) +
         fmt::format("Core: {}x{}hz {} RAM: {} GPU: {}\n", hardware.processors, hardware.megahertz, hardware.system,
                     hardware.memoryMegabytes, hardware.graphicsMegabytes);
}

std::string AdsInfo() {
  const AdSettings& ads = Device::plugins().ads().settings();
  return fmt::format(
      "Audience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|LoadMode:<b>{}</b>|Consent:<b>{}</b>\n",
      ads.taggedAudience, ads.interstitialInterval, ads.bannerRefreshInterval, ads.loadingMode,
      EnumName(ads.userConsent));
}

std::string RulesOf(SceneOfferBase& offer) {
  if (offer.IsEmpty()) return "is <b>disabled!</b>";
  std::string scenes;
  // Each name brings its own trailing space, which is why the format below has none before
  // "scenes".
  for (const std::string& scene : offer.ScenesList()) scenes += scene + " ";
  const float interval = offer.Interval("");
  // The largest float stands for an interval that never runs out, so it is shown in words instead
  // of as a number.
  const bool once = interval == std::numeric_limits<float>::max();
  return fmt::format("after: <b>{}</b>scenes. {}", scenes,
                     once ? "<b>Once per session</b>" : fmt::format("With interval: <b>{}</b> sec", interval));
}

/// The offer is looked for by name, since a game need not have one.
std::string RateMeInfo() {
  // This text remains if no registered offer matches.
  std::string rules = "is <b>not defined!</b>";
  Utils::Try("", [&] {
    // The marked offers form a linked list that is walked from its last entry. The walk doesn't
    // stop at a match, so with several matches the one reached last gives the text.
    for (const auto* marked = InitializeSceneOfferAttribute::last; marked != nullptr; marked = marked->next) {
      const std::shared_ptr<ISceneOffer> made = marked->make();
      // `made` owns the offer and must live until `RulesOf` has returned, since `offer` is only a
      // plain pointer into it. The cast gives null for an offer that doesn't derive from
      // `SceneOfferBase`, and such an offer is passed over.
      auto* offer = dynamic_cast<SceneOfferBase*>(made.get());
      // Only the end of the type name is compared, so a namespace or a prefix of the game's own
      // doesn't matter.
      if (offer != nullptr && TypeName(typeid(*offer)).ends_with("RateMeOffer")) rules = RulesOf(*offer);
    }
  });
  return "Rate Me " + rules + "\n";
}

}  // namespace

std::string BuildReport() {
  return ProjectInfo() + AdsInfo() + RateMeInfo() + NativeNotifications::GetAllNotifications();
}
