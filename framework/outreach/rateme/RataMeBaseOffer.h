#pragma once

#include "engine/core/Handle.h"
#include "framework/scenes/SceneOfferBase.h"

/// Leads a transition to the scene of the rating dialogue, and on to its own target when the dialogue closes.
class RataMeBaseOffer : public SceneOfferBase, public Tracked {
 public:
  int priority() const override { return 50; }
  bool IsEmpty() override;
  bool CanBeShown(const std::string& current_scene) override;

 protected:
  OfferReply OnShow(const std::string& current_scene) override;

  virtual bool ExtraConditions(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {
    return true;
  }
  virtual void OnShowDialog(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {}
  virtual bool IsCanBeShown(const std::string& /*current_scene*/) { return true; }

 private:
  void OnCloseDialog(bool positive);
};
