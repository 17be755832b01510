#pragma once

#include <limits>

#include "framework/core/ISceneOffer.h"

/// Base of an offer that leads to a scene of its own on leaving one of `ScenesList`, no more often than its interval.
class SceneOfferBase : public ISceneOffer {
 public:
  static constexpr float default_interval = 65;

  bool IsEmpty() override;
  bool IsValid() override { return true; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;

  virtual bool CanBeShown(const std::string& current_scene);
  /// In seconds of game time, from the end of the last showing.
  virtual float Interval(const std::string& /*current_scene*/) { return default_interval; }
  bool IsDelayShowPassed(const std::string& current_scene);
  bool IsInvalidOfferScene(const std::string& scene_name) const;
  static bool IsInvalidScenesList(const SceneSet& scenes_list) { return scenes_list.empty(); }

  /// To be called when its content has ended: the game goes on to where it was heading.
  virtual void OnComplete();

 protected:
  /// Only the answer `ShownNoAds` leads to the offer's scene.
  virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
  virtual OfferReply OnClose() { return OfferReply::Skipped; }

  bool allowOnSameScene = false;

 private:
  double last_show_time = std::numeric_limits<float>::lowest();
};

class SceneOfferExtension {
 public:
  /// Hands the transition back after any offer has taken it over.
  static void CompleteOffer(const ISceneOffer& offer);
};
