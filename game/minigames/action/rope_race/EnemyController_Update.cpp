/*
 * Moves the raccoon along the course by a timed routine that runs beside the player's game. For
 * each entry `MoveRaccoon` waits out a pause, draws the rope, starts the move and waits for the
 * seconds it answers, then lets `AfterEntry` choose the rest before the next. Her win is set once
 * the last entry is through, and `SelectWinner` reads it from there.
 */
#include "game/minigames/action/rope_race/EnemyController_Update.h"

#include "engine/device/Store.h"
#include "game/minigames/action/rope_race/MiniGame3Behaviour_Update.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/Constants.h"

namespace RopeRace {

void EnemyController_Update::Describe(Schema<EnemyController_Update>& schema) {
  using Self = EnemyController_Update;
  schema.Extends<Racer>()
      .Field("mainScript", &Self::mainScript)
      .Field("indicator", &Self::indicator)
      .Field("smile", &Self::smile)
      .Field("raccoon", &Self::raccoon)
      .Field("animatorRaccoon", &Self::animatorRaccoon)
      .Field("DELAY", &Self::DELAY);
}

void EnemyController_Update::OnStart() {
  if (Store::GetFloat(Constants::ENEMY_DELAY) == 0) {
    Store::Set(Constants::ENEMY_DELAY, Constants::DEFAULT_ENEMY_DELAY_TIME);
  }
  initDictionary(0.5F, 1);
  ChangeLayerRopes(1);
  GenerateRopes("main_rope_");
  Run(MoveRaccoon());
}

Routine EnemyController_Update::MoveRaccoon() {
  co_await Seconds(10);
  for (int counter = 1; counter <= kLastPoint; ++counter) {
    while (isPause) co_await NextFrame();
    DrawRopeOf(counter);
    co_await Seconds(Move(dictionaryMove.at(counter)));
    co_await AfterEntry(counter);
  }
  isRaccoonWin = true;
}

Routine EnemyController_Update::AfterEntry(int entry) {
  if (entry == kBackOnDeck) {
    co_await TurnAtTheBottom(animatorRaccoon);
  } else if (entry == kLowerSailLaced) {
    Run(AddUpClipper(8, entry, "right_down_clipper"));
    FaceRight(raccoon);
    co_await Seconds(1.1F);
  } else if (entry == kLastPoint) {
    Run(AddUpClipper(15, entry, "right_up_clipper"));
    co_await Seconds(5);
  } else {
    // With `DELAY` at 1, a player index of 5 at entry 3 gives a rest of 0.25 seconds, and an index
    // of 4 gives 1.5.
    const bool behind = mainScript->GetProgressIndexPlayer() > entry + 1;
    co_await Seconds(behind ? 0.25F : DELAY + 0.5F);
    co_await NextFrame();
  }
}

float EnemyController_Update::Move(const DataMove& move) {
  // A move without a gait starts no tween, so the flag must stay false: no `arrive` would come to
  // clear it.
  isRacoonMove = move.animation != Gait::None;
  if (!isRacoonMove) return 0.2F;
  const auto arrive = [this, move] {
    animatorRaccoon->Play("idle");
    if (move.animation == Gait::Up) raccoon->SetPosition(move.endPosition->position());
    isRacoonMove = false;
  };
  tweenMove = SetOff(animatorRaccoon, move, 0.8F).OnComplete({this, arrive});
  return 1;
}

void EnemyController_Update::EnemyPause(bool stop) {
  isPause = stop;
  animatorRaccoon->Play(stop ? "laugh" : "idle");
  // Only the tween stops here. The routine's current wait runs on, and the loop holds before the
  // next rope.
  stop ? tweenMove.Pause() : tweenMove.Play();
}

void EnemyController_Update::ChangeTimerIndicator() {
  if (isRacoonMove) return;
  const bool running = indicator->localScale().x > 0;
  smile->SetActive(running);
  indicator->SetActive(running);
  // From 2 the length goes 1.5, 1, 0.5, 0. The call that finds 0 hides bar and smile and stores
  // 1.5, which the call after shows as 1.
  const Vec3 length = running ? indicator->localScale() : Vec3(2, 0.15F, 0.1F);
  indicator->SetLocalScale(length - Vec3(0.5F, 0, 0));
}

REGISTER_COMPONENT(EnemyController_Update);

}  // namespace RopeRace
