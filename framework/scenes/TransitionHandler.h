#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "framework/core/ISceneOffer.h"

/// One transition. It begins in the frame after it was asked for, and can be adjusted until then. It is used once.
class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
 public:
  TransitionHandler(std::string target_scene, float duration);
  virtual ~TransitionHandler() = default;

  TransitionHandler& VisibleLoading(bool visible);
  TransitionHandler& FadeColor(Color color);
  TransitionHandler& HandleILoadable(bool handle);
  /// The time to darken the screen; a negative one stands for the project's.
  TransitionHandler& FadeInDuration(float seconds);
  /// The same for clearing it.
  TransitionHandler& FadeOutDuration(float seconds);
  TransitionHandler& AllowScreenObscuredEvent(bool allow);
  /// While this is off the screen stays dark and the loaded scene waits. It can be switched at any time.
  virtual TransitionHandler& AllowSceneActivation(bool allow = true);
  bool IsSceneActivationAllowed() const { return allow_done_transition; }
  float fade_in_seconds() const { return fade_in_duration; }

  /// An offer that took over during this transition has ended.
  virtual void CompleteOffer(const ISceneOffer& /*sceneOffer*/) {}

  /// Cuts the running transition short and clears the screen at once. A scene that is loading already still opens.
  static void Stop();

  std::string target_scene;

 protected:
  /// Starts darkening the screen.
  virtual void PrepareTransition() = 0;
  /// All that happens in the dark once the offers are through. It ends with `Complete`.
  virtual Routine LoadAction() = 0;
  virtual void Complete();

  /// Darkens the screen, and then goes on unless the transition has been stopped.
  void Darken(Callback<> then);
  void ClearScreen() const;
  void ScreenObscured() const;
  void ShowLoadingUI() const;
  static void ChangeLoadProgress(float percent);

  OfferReply CheckAllOffers(const std::string& current_scene);
  void ContinueLoad();
  void ContinueLoadAfterAd();
  /// Runs a routine of this transition's own, which `Stop` ends.
  void Run(Routine routine);

  bool handle_loadables = true;

 private:
  friend class SceneLoaderBase;

  enum class LoadState { Awake, WaitOfPrepare, Prepare, Loading, Done };

  static Routine KeepAlive(std::shared_ptr<TransitionHandler> self, Routine routine);

  bool Accept();
  void Prepare();
  void ContinueLoadAfterAdsOfferDone(bool adsVisible);

  float fade_in_duration = 0, fade_out_duration = 0, waitedForLines = 0;
  Color fade_color = Color::Clear();
  bool visible_loading_ui = true;
  bool allow_screen_obscured_event = true;
  bool allow_done_transition = true;
  LoadState loadState = LoadState::Awake;
  RoutineHandle loadAction;
};
