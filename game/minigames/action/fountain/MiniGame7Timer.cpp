/*
 * Plays the fountain game as a race between a steady drain and the player's taps. StartTimer gives
 * the instructions, opens the fountain to taps and starts the drain. A gauge that is full leads to
 * ContinueGame and an empty one to GameOver, and both first go through EndPlay, which stops the
 * drain and the hints.
 */
#include "game/minigames/action/fountain/MiniGame7Timer.h"

#include "engine/physics/Collider.h"
#include "game/minigames/TumkasCheers.h"
#include "game/minigames/action/fountain/Main.h"
#include "game/story/steps/Steps.h"

namespace Assets::Game::Scripts::ProjectScripts::MiniGames::mini_game_7 {
namespace {

constexpr float kAtStart = 0.75F, kFull = 0.99F;
constexpr float kPerTap = 0.075F;
// This is 0.15 a second, as much as two taps add. Untouched, the gauge runs from 0.75 to empty in
// about five seconds.
constexpr float kDrainPerTenth = 0.015F;
constexpr float kBetweenHints = 3;

auto Unpaused() {
  return Until([] { return !Main::Instance()->IsPause; });
}

}  // namespace

void MiniGame7Timer::Describe(Schema<MiniGame7Timer>& schema) {
  schema.Field("ScaleImage", &MiniGame7Timer::ScaleImage)
      .Field("Clock", &MiniGame7Timer::Clock)
      .Field("timer", &MiniGame7Timer::timer)
      .Field("Fountain", &MiniGame7Timer::Fountain);
}

Routine MiniGame7Timer::StartTimer() {
  co_await SayWhole(Sound("tb-58").Polish("tb-126"));
  Fountain->object().Get<Collider>()->SetEnabled(true);
  timer->SetActive(true);
  ScaleImage->SetFill(kAtStart);
  // The handle is kept so that EndPlay can stop the drain.
  drain = Run(CountGameTime());
}

Routine MiniGame7Timer::CountGameTime() {
  while (Gauge() > 0) {
    co_await Seconds(0.1F);
    if (!Main::Instance()->IsPause) ScaleImage->SetFill(Gauge() - kDrainPerTenth);
  }
  // Runs as a routine of its own, because EndPlay stops this one.
  Run(GameOver());
}

void MiniGame7Timer::TouchMoveScale() {
  if (Main::Instance()->IsGameOver) return;
  // An empty lastHint means that the hints have not begun.
  if (!lastHint) hints = Run(PlayRandomSound());
  ScaleImage->SetFill(Gauge() + kPerTap);
  if (Gauge() >= kFull) ContinueGame();
}

// Does not end by itself; EndPlay stops it. The first wait covers the whole opening line and three
// seconds more, and a pause holds back the next hint.
Routine MiniGame7Timer::PlayRandomSound() {
  co_await Seconds(SayHint(Sound("tb-59").Polish("tb-127")) + kBetweenHints);
  while (true) {
    co_await Unpaused();
    SayHint(RandomEncouragement(Sound));
    co_await Seconds(kBetweenHints);
  }
}

float MiniGame7Timer::SayHint(const Line& line) {
  lastHint = line;
  return line.Play();
}

void MiniGame7Timer::SetPaused(bool paused) {
  // Ending a pause after the game is over must not start the clock again.
  Clock->SetEnabled(!paused && !Main::Instance()->IsGameOver);
  // A fountain that has been corked must not start again.
  if (Fountain->rate > 0) paused ? Fountain->Pause() : Fountain->Play();
}

void MiniGame7Timer::EndPlay() {
  // This flag also makes further taps count for nothing and ends the loop that sets Tumka's
  // triggers, which would otherwise override the closing animation.
  Main::Instance()->IsGameOver = true;
  Fountain->object().Get<Collider>()->SetEnabled(false);
  Clock->SetEnabled(false);
  drain.Stop();
  hints.Stop();
  // Cuts off a hint that is still being spoken, so that it does not run into the closing line.
  if (lastHint) lastHint->Stop();
}

void MiniGame7Timer::ContinueGame() {
  EndPlay();
  Run(TurnOffFountain());
  RandomPraiseForTheWin(Sound).Play();
  Sequence().Append(PunchScale(timer, Vec3(0.2F), 2, {.vibrato = 2})).Append(Scale(timer, 0.F, 1));
}

Routine MiniGame7Timer::TurnOffFountain() {
  const Handle<Main> game = Main::Instance();
  game->TumkaAnimator->SetTrigger("fontan5");
  co_await Seconds(game->TumkaAnimator->ClipLength("Fontan_5"));
  Sound("belisnechka zakrila fontan").Play();
  game->Proof->SetActive(true);
  while (Fountain->rate > 0) {
    // Falls by 50 a frame and stops at 0: a rate of 120 goes to 70, 20 and 0. At 0, SetPaused
    // leaves the fountain alone.
    Fountain->rate = std::max(0.F, Fountain->rate - 50);
    co_await NextFrame();
  }
  Fountain->Stop();
  game->TurnWaterSoundOff();
  co_await Seconds(2);
  SwitchTo(Scenes::Scene33F);
}

Routine MiniGame7Timer::GameOver() {
  EndPlay();
  Sound("tb-23").Play();
  const Handle<Animator> tumka = Main::Instance()->TumkaAnimator;
  tumka->SetTrigger("panic");
  // Waits for the length of both clips, so that the map does not cut the panic short.
  co_await Seconds(tumka->ClipLength("panic") + tumka->ClipLength("Fontan_6_a"));
  SwitchTo(Scenes::MapScene);
}

REGISTER_COMPONENT(MiniGame7Timer);

}  // namespace Assets::Game::Scripts::ProjectScripts::MiniGames::mini_game_7
