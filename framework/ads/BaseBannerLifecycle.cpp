/*
 * Works out whether the banner is wanted and leaves the moment of showing it to the ordered views.
 * A refresh, a frame after linking or at the end of a fade, settles visibility and position from
 * the override or the scene's rules, and then calls Show or Hide. Show only enters the banner
 * among the views; InternalShow runs when OnVisibilityChanged reports that nothing ranks above it.
 * One flag keeps the wish and another the last reported state, and both must change before the
 * view manager is called.
 */
#include "framework/ads/BaseBannerLifecycle.h"

#include <limits>

#include "engine/device/Device.h"
#include "engine/device/Plugins.h"
#include "engine/scene/World.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/NextFrameCall.h"

void BaseBannerLifecycle::Link() {
  ServiceFade::AddReceiver(this);
  Log("with system linked");
  NextFrameCall::Add({this, &BaseBannerLifecycle::RefreshForCurrentScene});
}

void BaseBannerLifecycle::Unlink() {
  ServiceFade::RemoveReceiver(this);
  // Hide calls the pure virtual InternalHide, so this has to run while the derived object is still
  // whole, not from this class's destructor.
  if (should_visible) Hide();
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, BannerPosition pos) {
  allow_next_show = visible;
  next_show_pos = pos;
  const char* shown = visible == true ? "True" : "False";
  Log(fmt::format("Set Behaviour overrides to Visible {} pos: {}", visible ? shown : "undefined", EnumName(pos)));
}

void BaseBannerLifecycle::ResetOverride() {
  allow_next_show.reset();
  next_show_pos = BannerPosition::Undefined;
  Log("Reset behaviour overrides");
}

void BaseBannerLifecycle::Show() {
  // Set ahead of AddView, because OnVisibilityChanged ignores every report while this is false.
  should_visible = true;
  if (!IsInternalEnabled()) return Log("Hidden because internal manager is disabled!");
  OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::Hide() {
  Log("Hidden by API");
  // With both flags cleared first, a report that RemoveView may cause returns early, and
  // InternalHide runs once, from here.
  visible_now = should_visible = false;
  OrderedViewsManager::RemoveView(this);
  InternalHide();
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
  if (Device::plugins().ads().HasSceneBanner()) return Log("cannot refresh a banner that the scene places itself");
  if (!IsInternalEnabled()) return;
  if (!Device::IsMobile()) return Log("Hidden because current runtime platform not supported!");

  const std::string scene = World::ActiveScene().name();
  if (!IsVisible(scene)) {
    // A refresh that ends in hiding uses up the override too, so it cannot leak into a later
    // scene.
    ResetOverride();
    return Hide();
  }
  // Read before ResetOverride, which wipes the position asked for this refresh.
  const BannerPosition position = GetPosition(scene);
  Log(fmt::format("Visible on Scene {} with position {}", scene, EnumName(position)));
  ResetOverride();
  AdsManager::SetBannerPosition(position);
  Show();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene_name) const {
  if (allow_next_show == false) Log("Hidden because the behavior is overridden for the current one shown!");
  // An override wins both ways: true shows the banner even in InitScene or in a scene that the
  // rules refuse.
  if (allow_next_show) return *allow_next_show;
  if (scene_name != "InitScene" && IsVisibleOnScene(scene_name)) return true;
  Log(fmt::format("Hidden because Scene {} in black list!", scene_name));
  return false;
}

BannerPosition BaseBannerLifecycle::GetPosition(const std::string& scene_name) const {
  if (next_show_pos != BannerPosition::Undefined) return next_show_pos;
  // An empty name before there is a mediator falls through to the scene rule, which in this class
  // answers BottomCenter.
  return scene_name.empty() && AdsManager::current() ? AdsManager::GetAdPos() : GetPositionOnScene(scene_name);
}

BannerPosition BaseBannerLifecycle::GetPositionOnScene(const std::string&) const {
  return BannerPosition::BottomCenter;
}
// The lowest order there is, so a view of any other order ranks above the banner.
int BaseBannerLifecycle::GetVisibleOrder() const { return std::numeric_limits<int>::min(); }

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
  if (Device::plugins().ads().HasSceneBanner()) return Log("cannot hide a banner that the scene places itself");
  Hide();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  // The exchange stores the new state and yields the old one, so a repeated report does nothing.
  // While the banner is not wanted, the stored state is left alone.
  if (!should_visible || std::exchange(visible_now, visible) == visible) return;
  if (visible) return InternalShow();
  Log("Hidden because found view with higher order!");
  InternalHide();
}

void BaseBannerLifecycle::Log(std::string_view text) const {
  AdsManager::Log(fmt::format("{} {}", TypeName(typeid(*this)), text));
}
