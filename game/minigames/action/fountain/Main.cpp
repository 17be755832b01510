/*
 * Ties what is seen and heard in the fountain game to its state. The timer reads IsPause and
 * IsGameOver through Instance, and sets the latter when play ends. Once the timer has opened the
 * game, a routine turns the gauge into Tumka's animation until then.
 */
#include "game/minigames/action/fountain/Main.h"

#include "engine/scene/World.h"
#include "framework/core/PauseManager.h"
#include "game/ProjectScripts/Map/GameSettings.h"

namespace Assets::Game::Scripts::ProjectScripts::MiniGames::mini_game_7 {
namespace {

/// The emptier the gauge, the harder her time.
const char* TriggerFor(float gauge) {
  // A value on a bound belongs to the lower step, so the gauge's start at 0.75 gives fontan2.
  if (gauge > 0.75F) return "fontan1";
  if (gauge > 0.5F) return "fontan2";
  return gauge > 0.25F ? "fontan3" : "fontan4";
}

}  // namespace

void Main::Describe(Schema<Main>& schema) {
  schema.Field("Timer", &Main::Timer)
      .Field("TumkaAnimator", &Main::TumkaAnimator)
      .Field("BackgroundAnimators", &Main::BackgroundAnimators)
      .Field("Sun", &Main::Sun)
      .Field("WaterAudioSource", &Main::WaterAudioSource)
      .Field("Proof", &Main::Proof)
      .Operation("OnPauseClick", &Main::OnPauseClick);
}

Handle<Main> Main::Instance() { return World::Find<Main>(); }

void Main::OnCreate() {
  WaterAudioSource->mute = !GameSettings::IsSoundsEnabled();
  GameSettings::OnSoundsEnabled().Add({this, [this](bool enabled) { WaterAudioSource->mute = !enabled; }});
  // The button is not the only way into the pause and out of it.
  PauseManager::OnPause().Add({this, [this](bool paused) {
                                 // OnPauseClick toggles, so it may run only when the two states
                                 // differ; otherwise news of a pause that the button had begun
                                 // would end it.
                                 if (paused != IsPause) OnPauseClick();
                               }});
}

Routine Main::SetTumkaAnimation() {
  co_await Timer->StartTimer();
  while (!IsGameOver) {
    if (!IsPause) TumkaAnimator->SetTrigger(TriggerFor(Timer->Gauge()));
    // The long wait is skipped during a pause, so that her animation follows the gauge again soon
    // after it.
    co_await Seconds(IsPause ? 0 : 2);
  }
}

void Main::OnPauseClick() {
  IsPause = !IsPause;
  Timer->SetPaused(IsPause);
  TumkaAnimator->SetEnabled(!IsPause);
  Sun->SetEnabled(!IsPause);
  for (const Handle<Animator>& animator : BackgroundAnimators) animator->SetEnabled(!IsPause);
}

Routine Main::FadeWater() {
  while (WaterAudioSource->volume > 0) {
    // Lowers the volume and leaves mute alone, so switching sounds on in the settings does not
    // bring the water back. From 1 it takes about 20 frames.
    WaterAudioSource->volume = std::max(0.F, WaterAudioSource->volume - 0.05F);
    co_await NextFrame();
  }
}

REGISTER_COMPONENT_AS(Main, "mini_game_7.Main");

}  // namespace Assets::Game::Scripts::ProjectScripts::MiniGames::mini_game_7
