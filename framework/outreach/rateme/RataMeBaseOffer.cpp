/*
 * Shows the rating dialogue as a scene offer. CanBeShown joins the base conditions, two hooks for
 * derived classes and the module's own counters. OnShow listens for the dialogue's close before
 * opening it, and OnCloseDialog then completes the offer.
 */
#include "framework/outreach/rateme/RataMeBaseOffer.h"

#include "engine/device/Device.h"
#include "framework/outreach/rateme/RateMeModule.h"
#include "framework/scenes/SceneLoaderBase.h"

bool RataMeBaseOffer::IsEmpty() { return !Device::IsMobile() || SceneOfferBase::IsEmpty(); }

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
  return SceneOfferBase::CanBeShown(current_scene) &&
         ExtraConditions(current_scene, SceneLoaderBase::GetTargetSceneName()) && IsCanBeShown(current_scene) &&
         RateMeModule::IsValidEvaluation();
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
  const Callback<bool> onClose{this, &RataMeBaseOffer::OnCloseDialog};
  // A repeated OnShow before the close must not add the handler again.
  if (!RateMeModule::OnCloseDialogue().Contains(onClose)) RateMeModule::OnCloseDialogue().Add(onClose);
  // Forced, so neither the interval nor the online check applies here.
  RateMeModule::ShowDialogue(true, true, true);
  OnShowDialog(current_scene, SceneLoaderBase::GetTargetSceneName());
  return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnCloseDialog(bool) {
  RateMeModule::OnCloseDialogue().Remove({this, &RataMeBaseOffer::OnCloseDialog});
  OnComplete();
}
