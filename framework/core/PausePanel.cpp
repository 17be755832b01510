/*
 * Mirrors the state of PauseManager instead of keeping its own. The back key and the blocker only
 * change the manager, and its event then shows or hides the panel through OnPause. The panel
 * listens from OnEnable to OnDisable.
 */
#include "framework/core/PausePanel.h"

#include "engine/device/Device.h"
#include "framework/ads/AdsInterop.h"
#include "framework/core/KeyListener.h"
#include "framework/core/PauseManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SleeplessSceneBaseOffer.h"

REGISTER_COMPONENT(PausePanel);

constexpr int kSleepSeconds = 60;

void PausePanel::Describe(Schema<PausePanel>& schema) {
  schema.Extends<DialoguePanel>()
      .Field("show_on_esc", &PausePanel::show_on_esc)
      .Field("ignore_application_pause", &PausePanel::ignore_application_pause)
      .Operation("IgnoreApplicationPause", &PausePanel::IgnoreApplicationPause);
}

void PausePanel::OnEnable() {
  DialoguePanel::OnEnable();
  // The event reports changes only, so a pause that began before the panel was enabled has to be
  // picked up here.
  OnPause(PauseManager::IsPaused());
  PauseManager::OnPause().Add({this, &PausePanel::OnPause});
  if (show_on_esc) KeyListener::AddKey(KeyListener::kBackKey, {this, &PausePanel::OnKeyPressed});
}

void PausePanel::OnDisable() {
  DialoguePanel::OnDisable();
  // Unsubscribed before the pause ends, so that the panel is not told to hide while it is being
  // disabled.
  PauseManager::OnPause().Remove({this, &PausePanel::OnPause});
  PauseManager::SetPause(false);
  if (show_on_esc) KeyListener::OnKeyPressed().Remove({this, &PausePanel::OnKeyPressed});
}

void PausePanel::ShowPannel(bool param, bool use_tween) {
  DialoguePanel::ShowPannel(param, use_tween);
  if (const auto sleeplessScene = SceneLoaderBase::FindOffer<SleeplessSceneBaseOffer>()) {
    // The screen stays awake only while the panel is hidden and the offer exempts the current
    // scene; otherwise it may sleep after kSleepSeconds.
    const bool awake = !param && sleeplessScene->IsNotSleep(SceneLoaderBase::GetCurrentSceneName());
    Device::SetSleepTimeout(awake ? Host::kNeverSleep : kSleepSeconds);
  }
}

void PausePanel::OnApplicationPause(bool paused) {
  if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::OnPause(bool pause) {
  // A pause that changes during a full-screen ad leaves the panel as it is.
  if (!AdsInterop::isFullscreenAdVisible()) ShowPannel(pause, true);
}

void PausePanel::OnKeyPressed(const std::string& key) {
  if (key == KeyListener::kBackKey) PauseManager::TogglePause();
}
