/*
 * Offers an ad service whose behaviour, failures included, comes from the device's profile. Start
 * makes the one mediator on its first successful call and hands out the same one afterwards. The
 * mediator comes back here to ask whether the pause between interstitials is over and to begin it
 * anew. A scene can also carry a banner component, which starts the service by itself.
 */
#include "platform/standins/StandInAds.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/World.h"
#include "platform/standins/StandInMediator.h"

namespace {

/// Shows the banner while it is live, whatever the game's own rules say.
class SceneBanner : public Component {
 public:
  static void Describe(Schema<SceneBanner>& schema) { schema.Field("position", &SceneBanner::position_); }

 private:
  // May be the first to start the service, and then asks for all the allowed kinds. If the game
  // has started it already, the kinds given here have no effect.
  static AdMediator& Mediator() {
    StandInAds& ads = Service<StandInAds>();
    return ads.Start(ads.allowedKinds(), 0);
  }

  void OnEnable() override {
    // Set before showing, so that the banner appears in its place at once.
    Mediator().SetBannerPosition(position_);
    Mediator().Show(AdKind::Banner);
  }
  void OnDisable() override { Mediator().HideBanner(); }

  BannerPosition position_ = BannerPosition::BottomCenter;
};

REGISTER_COMPONENT(SceneBanner);

const DeviceProfile::Ads& Profile() { return Device::Profile().ads; }

}  // namespace

StandInAds::StandInAds() : settings_{.debugMode = Profile().debug, .interstitialInterval = Profile().intervalSeconds} {}
// Defined here, where StandInMediator is a complete type, as the unique_ptr needs to delete it.
StandInAds::~StandInAds() = default;

void StandInAds::RestartInterstitialInterval() { intervalStart_ = Time::UnscaledNow(); }

bool StandInAds::IntervalPassed() const {
  // Until the first restart the interval counts from time 0. With an interval of 30 and a restart
  // at 100, it has passed from 130 on.
  return Time::Reached(Time::UnscaledNow(), intervalStart_ + settings_.interstitialInterval);
}

std::vector<AdKind> StandInAds::allowedKinds() const { return Profile().allowed; }
bool StandInAds::HasSceneBanner() const { return static_cast<bool>(World::Find<SceneBanner>()); }

void StandInAds::ValidateIntegration() {
  for (const auto* pictures : {&Profile().banners, &Profile().interstitials, &Profile().rewarded}) {
    for (const std::string& picture : *pictures) {
      Log::Info("The ad picture {} is {}.", picture, FindSprite(picture) ? "there" : "absent");
    }
  }
}

AdMediator& StandInAds::Start(const std::vector<AdKind>& kinds, int) {
  // Both refusals are checked at each call, so they hold even after a mediator exists.
  if (Profile().allowed.empty()) throw AdsNotSupported("This device allows no kind of ad.");
  if (Profile().failsToStart) throw std::runtime_error("The ad service failed to start, as the profile asks.");
  // The kinds matter only to the call that makes the mediator.
  if (!mediator_) mediator_ = std::make_unique<StandInMediator>(*this, kinds);
  return *mediator_;
}
