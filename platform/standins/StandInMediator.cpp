/*
 * Plays the life of an ad with scene objects and routines. A kind is loaded after a wait, Show
 * picks its next picture, and a full-screen ad is loaded again once it has closed. The waits run
 * as routines on one lasting object, and the outcome of Show is raised a frame later, so that a
 * caller has finished its own work before it hears back. The slots hold what the steps share:
 * pictures, events and state.
 */
#include "platform/standins/StandInMediator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/standins/StandInAds.h"

namespace {

const DeviceProfile::Ads& Profile() { return Device::Profile().ads; }

}  // namespace

StandInMediator::StandInMediator(StandInAds& service, const std::vector<AdKind>& kinds)
    : service_(service), host_(World::Create("Ads")->Add<Component>()) {
  host_->object().SurviveSceneLoads();
  // Gives each kind a slot, asked for or not, so that later lookups with at() find one.
  for (const AdKind kind : EnumValues<AdKind>()) slots_[kind].enabled = std::ranges::count(kinds, kind) > 0;
  slots_[AdKind::Banner].pictures = Profile().banners;
  slots_[AdKind::Interstitial].pictures = Profile().interstitials;
  slots_[AdKind::Rewarded].pictures = Profile().rewarded;
  // The last page joins the interstitials as one more picture, at the end of their turn.
  if (!Profile().lastPage.empty()) slots_[AdKind::Interstitial].pictures.push_back(Profile().lastPage);
  // A banner may be asked for at once.
  slots_[AdKind::Banner].loaded = !Profile().banners.empty();
  for (const AdKind kind : kinds) host_->Run(Load(kind));
}

// Real time is used, so a load also ends while the game is paused. A kind with no pictures reports
// a failure and is not tried again from here.
Routine StandInMediator::Load(AdKind kind) {
  co_await RealSeconds(Profile().loadSeconds);
  Slot& slot = slots_.at(kind);
  slot.loaded = !slot.pictures.empty();
  if (slot.loaded) {
    slot.events.loaded.Raise();
  } else {
    slot.events.failedToLoad.Raise("No fill");
  }
}

void StandInMediator::SetEnabled(AdKind kind, bool enabled) {
  const bool wasEnabled = std::exchange(slots_.at(kind).enabled, enabled);
  // Only a change from off to on starts a load; enabling twice does not load twice.
  if (enabled && !wasEnabled) host_->Run(Load(kind));
  if (!enabled && kind == AdKind::Banner) HideBanner();
}

bool StandInMediator::IsReady(AdKind kind) const {
  if (!IsEnabled(kind) || !slots_.at(kind).loaded) return false;
  // A banner may be shown over and over. The other kinds wait until no full-screen ad is running,
  // and of these only interstitials heed the interval, since a rewarded ad is exempt.
  return kind == AdKind::Banner || (!fullScreen_.running() && (kind == AdKind::Rewarded || service_.IntervalPassed()));
}

void StandInMediator::Show(AdKind kind) {
  Slot& slot = slots_.at(kind);
  const auto fail = [&](const char* error) {
    // The slot is held by reference across the frame, which works because a map does not move its
    // entries. The error is a pointer to a literal, so it lasts too.
    host_->Run(CallNextFrame([&slot, error] { slot.events.failedToShow.Raise(error); }));
  };
  if (!IsReady(kind)) return fail("Not ready");
  if (std::ranges::count(Profile().failing, kind) > 0) return fail("The profile makes it fail");
  // Pictures take turns: with three of them, shows use 0, 1, 2 and then 0 again. The count rises
  // before the picture is looked for, so an absent one fails once and the next show moves on.
  const std::string& picture = slot.pictures[slot.served++ % slot.pictures.size()];
  if (!FindSprite(picture)) {
    Log::Missing("ad picture {}", picture);
    return fail("No such picture");
  }

  host_->Run(CallNextFrame([&slot] { slot.events.shown.Raise(); }));
  if (kind == AdKind::Banner) return ShowBanner(picture);
  fullScreen_ = host_->Run(ShowFullScreen(kind, picture));
}

Routine StandInMediator::ShowFullScreen(AdKind kind, std::string picture) {
  Slot& slot = slots_.at(kind);
  // The ad is used up as soon as it opens, and the kind is not ready again before the load at the
  // end is done.
  slot.loaded = false;
  const Handle<Object> view = Present("FullScreenAd", kind, picture);
  // The button only hides the view. The loop below sees that, and the clean-up then happens in one
  // place for both ways of closing.
  view->Find("Close")->Get<Button>()->clicked.Add([view] { view->SetActive(false); });
  if (picture == Profile().lastPage) WriteLastPage(*view);

  bool rewardOwed = kind == AdKind::Rewarded;
  view->Find("Reward")->SetActive(rewardOwed);
  const Handle<Image> bar = view->Find("Reward/Bar")->Get<Image>();
  do {
    co_await NextFrame();
    // With 5 seconds for the reward and a frame of 0.1, the bar grows by 0.02. The floor of 0.01
    // keeps a profile with 0 from dividing by zero.
    bar->SetFill(bar->fill() + Time::UnscaledDelta() / std::max(Profile().rewardSeconds, 0.01F));
    // The exchange makes the reward come once, though the bar stays full until the ad is closed.
    // An ad closed before that gives none.
    if (bar->fill() == 1 && std::exchange(rewardOwed, false)) slot.events.completed.Raise();
  } while (view->active() && !Input::KeyWentDown("Escape"));

  view->Destroy();
  // The interval begins when the ad closes, so the time spent looking at it does not count.
  if (kind == AdKind::Interstitial) service_.RestartInterstitialInterval();
  host_->Run(Load(kind));
  host_->Run(CallNextFrame([&slot] { slot.events.closed.Raise(); }));
}

void StandInMediator::WriteLastPage(const Object& view) {
  view.Find("Card")->SetActive(true);
  view.Find("Card/Headline")->Get<Text>()->text = lastPage_.headline;
  view.Find("Card/Words")->Get<Text>()->text = lastPage_.adText;
  // The link is copied now, so a card set later does not change the ad on show.
  view.Find("Card/Go")->Get<Button>()->clicked.Add([link = lastPage_.destinationURL] { Device::Open(link); });
}

Handle<Object> StandInMediator::Present(const std::string& layout, AdKind kind, const std::string& picture) {
  const Handle<Object> view = Template::Find("devices/ads/" + layout).Instantiate(host_);
  const Handle<Object> poster = view->Find("Poster");
  poster->Get<Image>()->sprite = FindSprite(picture);
  poster->Get<Button>()->clicked.Add([this, kind] { events(kind).clicked.Raise(); });
  return view;
}

void StandInMediator::ShowBanner(const std::string& picture) {
  // A new picture takes the old one's place without a closed event, which only HideBanner raises.
  if (banner_) banner_->Destroy();
  banner_ = Present("BannerAd", AdKind::Banner, picture);
  SetBannerPosition(bannerPosition_);
}

void StandInMediator::HideBanner() {
  if (!banner_) return;
  // The handle is emptied first, so a second call finds no banner and raises nothing.
  std::exchange(banner_, {})->Destroy();
  host_->Run(CallNextFrame([this] { events(AdKind::Banner).closed.Raise(); }));
}

void StandInMediator::SetBannerPosition(BannerPosition position) {
  // An undefined position keeps the last one. Without a banner the choice is only remembered, and
  // ShowBanner applies it.
  if (position != BannerPosition::Undefined) bannerPosition_ = position;
  if (!banner_) return;
  const Handle<UiRect> rect = banner_->Find("Poster")->Get<UiRect>();
  // Pivot and anchor are the same point, so with no offset the poster lies flush with that edge or
  // corner of its parent.
  rect->pivot = BannerAnchor(bannerPosition_);
  rect->anchor = Anchor::At(rect->pivot);
  rect->SetOffset({});
}

Vec2 StandInMediator::bannerPixels() const {
  return banner_ ? banner_->Find("Poster")->Get<Image>()->Bounds().size() : Vec2();
}

bool StandInMediator::testAdMode() const { return Profile().testMode; }

void StandInMediator::OpenDebugger() {
  for (const auto& [kind, slot] : slots_) {
    Log::Info("{} ads: enabled {}, ready {}, served {}", EnumName(kind), slot.enabled, IsReady(kind), slot.served);
  }
  Log::Info("App-return ads: {}. Last page: {}", appReturnAds_, lastPage_.destinationURL);
}

// The callback is taken by value because it must live in the routine until the next frame, long
// after the caller's own is gone.
Routine StandInMediator::CallNextFrame(Callback<> call) {
  co_await NextFrame();
  call();
}
