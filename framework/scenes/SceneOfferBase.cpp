/*
 * Decides whether an offer may step in between two scenes, and resumes the way once it has ended.
 * TryShow runs the checks and, if the offer is shown, points the running transition at the offer's
 * scene. OnComplete starts the interval anew and lets the game go on.
 */
#include "framework/scenes/SceneOfferBase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "framework/scenes/SceneLoaderBase.h"

bool SceneOfferBase::IsEmpty() { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) const {
  if (scene_name.empty() || scene_name == SceneLoaderBase::none_scene) return true;
  if (World::HasSceneFile(scene_name)) return false;
  if (Device::Profile().debugBuild) {
    Log::Error("{}: scene {} in build not found and offer logic is disabled.", TypeName(typeid(*this)), scene_name);
  }
  return true;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
  return Device::IsOnline() && ScenesList().contains(current_scene);
}

// The first showing passes because `last_show_time` starts at the lowest float. With the default
// interval of 65, an offer that ended at 100 may return just after 165.
bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
  return Time::Now() > last_show_time + Interval(current_scene);
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (target_scene == OfferScene()) {
    Log::Error("You can't call transition to {}! You must configure offer handler in CustomSettings scripts.",
               OfferScene());
    return OfferReply::Skipped;
  }
  if (!allowOnSameScene && current_scene == target_scene) return OfferReply::Skipped;
  if (!IsDelayShowPassed(current_scene) || !CanBeShown(current_scene)) return OfferReply::Skipped;

  const OfferReply reply = OnShow(current_scene);
  // Takes effect only while a transition runs, as SetTargetScene otherwise just logs an error.
  if (reply == OfferReply::ShownNoAds) SceneLoaderBase::SetTargetScene(OfferScene());
  return reply;
}

void SceneOfferBase::OnComplete() {
  last_show_time = Time::Now();
  SceneOfferExtension::CompleteOffer(*this);
  OnClose();
}

void SceneOfferExtension::CompleteOffer(const ISceneOffer& offer) {
  // A transition that still runs, such as a simulated one, resumes by itself. Otherwise the switch
  // to the offer's scene is over, and a new one leads to the suspended target.
  if (const auto running = SceneLoaderBase::GetTransitionHandler()) return running->CompleteOffer(offer);
  SceneLoaderBase::LogMessage("Complete Offer and continue load: " + SceneLoaderBase::GetSuspendedSceneName());
  SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetSuspendedSceneName());
}
