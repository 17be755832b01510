#pragma once

#include <optional>
#include <string>

#include "engine/device/AdService.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/ServiceFade.h"

/// Decides when the banner shows: never during a fade or beneath another view, and otherwise as the scene's rules say.
/// One at a time is registered with `AdsManager`.
class BaseBannerLifecycle : public Tracked, public IFadeCallbackReceiver, public IOrderedView {
 public:
  /// Holds for the next refresh only. No `visible`, or `Undefined`, leaves that to the rules.
  void OverrideSettings(std::optional<bool> visible, BannerPosition pos);
  void ResetOverride();

  void Show();
  void Hide();
  void RefreshForCurrentScene();

  bool IsVisible() const { return visible_now; }
  /// Whether it is wanted, though something may cover it.
  bool ShouldVisible() const { return should_visible; }
  bool IsVisible(const std::string& scene_name) const;
  /// Without a scene, where it is now.
  BannerPosition GetPosition(const std::string& scene_name = "") const;

  // For `AdsManager`.
  void Link();
  void Unlink();
  virtual void InternalShow() = 0;

 protected:
  virtual void InternalHide() = 0;
  virtual bool IsInternalEnabled() const = 0;
  virtual bool IsVisibleOnScene(const std::string& scene_name) const = 0;
  virtual BannerPosition GetPositionOnScene(const std::string& scene_name) const;
  virtual int GetVisibleOrder() const;

 private:
  void OnScreenBeganToGetDark() override;
  void OnScreenBecameFullyVisible() override { RefreshForCurrentScene(); }
  void OnVisibilityChanged(bool visible) override;

  void Log(std::string_view text) const;

  std::optional<bool> allow_next_show;
  BannerPosition next_show_pos = BannerPosition::Undefined;
  bool visible_now = false;
  bool should_visible = false;
};
