#pragma once

#include "framework/core/ISceneOffer.h"

/// Keeps the screen awake in the scenes of `ScenesList`, or in all. It never takes over a transition.
class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  static void SetSleepTimeout(bool neverSleep);

  bool IsEmpty() override;
  bool IsValid() override;
  int priority() const override { return 80; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::string OfferScene() const override { return {}; }

  virtual bool IsNeverSleepScreen() const { return false; }
  virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }
};
