#pragma once

#include "engine/device/AdService.h"
#include "framework/core/CanvasConstructor.h"

/// The testers' window: facts about the build, the live state of the ads, and switches for trying things out. While it
/// is open, interstitials need no interval.
class HiddenWindow : public Component {
 public:
  static Object& CreateCanvas();
  static Handle<HiddenWindow> Create(std::string backToSceneName, Object& parent);

  void CloseWindow();

 private:
  void OnDestroy() override;

  void Build();
  void AddMainView();
  void AddInfoText();
  void AddUtilityRow(Object& row);
  static void AddGameplayRow(Object& row);
  /// Room for the next block, beneath the last.
  CanvasConstructor::Placement NextBlock(float height);
  Text& AddInfoField(std::string name);

  // The ads, in HiddenWindowAds.cpp
  void AddAdsRows(Object& block);
  void AddAdFields();
  void WatchLoading(AdKind kind, AdMediator* adManager);
  void AddBannerPlace();
  void UpdateLastInfo(AdKind kind);
  void OnRewardedrResult(std::string_view valid);
  void OnShowInterstitial();
  void OnShowRewarded();
  void OnFullScreenAdClosed();
  void OnToggledBanner(bool isEnabled);
  void MoveBannerTopBot(bool isBot);
  void MoveBanner(BannerPosition bottom);
  void RefreshBannerPlace();

  std::string backToSceneName_;
  Handle<Object> mainContent_;
  Handle<UiRect> mainView_, bannerPlace_;
  Handle<Toggle> bannerDownToggle_, bannerVisibleToggle_;
  std::array<Handle<Text>, 3> lastAdInfo_;  ///< By kind.
  float height_ = 0;
  int interstiitalInterval_ = 0;
};
