/*
 * Holds one slot for each kind of ad, one banner at most and one routine for the full-screen ad.
 * The public calls start routines or change this state, and the routines carry it on over later
 * frames.
 */
#pragma once

#include <map>

#include "engine/device/AdService.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Object.h"

class StandInAds;

/// Draws ads over everything else, from the templates in `content/devices/ads/`. It goes by real time, so all of it
/// works while the game is paused.
class StandInMediator final : public AdMediator {
 public:
  StandInMediator(StandInAds& service, const std::vector<AdKind>& kinds);

  Events& events(AdKind kind) override { return slots_.at(kind).events; }

  void SetEnabled(AdKind kind, bool enabled) override;
  bool IsEnabled(AdKind kind) const override { return slots_.at(kind).enabled; }
  bool IsReady(AdKind kind) const override;
  void Show(AdKind kind) override;
  // Counts from the first picture chosen, so before any show the name is empty.
  std::string LastNetwork(AdKind kind) const override { return slots_.at(kind).served > 0 ? "Stand-in" : ""; }

  void HideBanner() override;
  BannerPosition bannerPosition() const override { return bannerPosition_; }
  void SetBannerPosition(BannerPosition position) override;
  BannerSize bannerSize() const override { return BannerSize::Standard; }
  Vec2 bannerPixels() const override;

  void SetAppReturnAds(bool enabled) override { appReturnAds_ = enabled; }
  void SetLastPage(const LastPageCard& card) override { lastPage_ = card; }
  const LastPageCard& lastPage() const override { return lastPage_; }
  bool testAdMode() const override;
  void OpenDebugger() override;

 private:
  struct Slot {
    std::vector<std::string> pictures;
    Events events;
    // Set by the game, whereas loaded follows from the routines. Both must hold for an ad to be
    // ready.
    bool enabled = false;
    bool loaded = false;
    // How many times a picture was chosen, absent ones included. It also decides whose turn is
    // next.
    std::size_t served = 0;
  };

  Routine Load(AdKind kind);
  // Takes the picture by value, as the routine runs on after Show has returned.
  Routine ShowFullScreen(AdKind kind, std::string picture);
  void ShowBanner(const std::string& picture);
  Handle<Object> Present(const std::string& layout, AdKind kind, const std::string& picture);
  void WriteLastPage(const Object& view);
  Routine CallNextFrame(Callback<> call);

  // The owner of this object, asked about the interval between interstitials.
  StandInAds& service_;
  /// Runs the routines, on a lasting object that holds the views.
  Handle<Component> host_;
  // Filled in the constructor and not added to or cut afterwards. Routines and callbacks keep
  // references into it.
  std::map<AdKind, Slot> slots_;
  // Empty while no banner is up.
  Handle<Object> banner_;
  // Running from the show of a full-screen ad until it has closed, which bars a second one
  // meanwhile.
  RoutineHandle fullScreen_;
  BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
  LastPageCard lastPage_;
  // Only kept for the report of OpenDebugger.
  bool appReturnAds_ = false;
};
