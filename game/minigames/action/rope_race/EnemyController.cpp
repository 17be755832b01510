/*
 * Runs a single scripted climb at the start, and otherwise changes clips and the indicator on
 * request. `OnStart` settles the stored delays, puts the raccoon at her first position and builds
 * one sequence that draws a rope, moves her and ends in the idle clip. `EnemyPause` swaps the clip
 * and later restores it.
 */
#include "game/minigames/action/rope_race/EnemyController.h"

#include "engine/device/Store.h"
#include "engine/tween/Motions.h"
#include "game/toolkit/scenekit/Constants.h"

namespace RopeRace {
namespace {

/// The stored delay, written first if it is not there.
float StoredDelay(const char* key, float fallback) {
  // A stored 0 counts as absent and is overwritten by the fallback.
  if (Store::GetFloat(key) == 0) Store::Set(key, fallback);
  return Store::GetFloat(key);
}

}  // namespace

void EnemyController::Describe(Schema<EnemyController>& schema) {
  using Self = EnemyController;
  schema.Field("indicator", &Self::indicator)
      .Field("raccoon", &Self::raccoon)
      .Field("animatorRaccoon", &Self::animatorRaccoon)
      .Field("animateEnemyController", &Self::animateEnemyController)
      .Field("points", &Self::points)
      .Field("movePos1", &Self::movePos1)
      .Field("rope", &Self::rope)
      .Field("downDelay", &Self::downDelay)
      .Field("upDelay", &Self::upDelay);
}

void EnemyController::OnStart() {
  downDelay = StoredDelay(Constants::ENEMY_DELAY_DOWN, Constants::DEFAULT_ENEMY_DELAY_DOWN);
  upDelay = StoredDelay(Constants::ENEMY_DELAY_UP, Constants::DEFAULT_ENEMY_DELAY_UP);
  rope->order = 1;
  raccoon->SetPosition(movePos1.at(0)->position());
  const auto setOff = [this] {
    const Handle<Polyline> copy = rope->object().Clone(object())->Get<Polyline>();
    copy->points = {Vec2(points.at(0)->position()), Vec2(points.at(1)->position())};
    animatorRaccoon->Play("up");
  };
  // The move begins half a second after the rope is drawn and lasts 2 seconds, so idle follows at
  // about 2.5.
  raccoonSequance = Sequence()
                        .AppendCall({this, setOff})
                        .Join(Move(raccoon, movePos1.at(1), 2).Delayed(0.5F))
                        .AppendCall({this, [this] { animateEnemyController->StartIdle(); }});
}

void EnemyController::EnemyPause(bool stop) {
  isPause = stop;
  if (stop) {
    // The name is read before `StartSmile` changes the clip. A clip outside these three, such as
    // "up", leaves the name empty, and then nothing is replayed on release.
    const std::string_view now = animatorRaccoon->Current().name;
    const bool known = now == "walk_footOUT" || now == "idle" || now == "unknow";
    animationName = known ? std::string(now) : "";
    animateEnemyController->StartSmile();
  } else if (!animationName.empty()) {
    animatorRaccoon->Play(animationName);
  }
}

void EnemyController::ChangeTimerIndicator() {
  // From 1 the width goes 0.75, 0.5, 0.25, 0, and the next call starts again with 0.75.
  if (indicator->localScale().x <= 0) indicator->SetLocalScale(Vec3(1, 0.1F, 0.1F));
  indicator->SetLocalScale(indicator->localScale() - Vec3(0.25F, 0, 0));
}

REGISTER_COMPONENT(EnemyController);

}  // namespace RopeRace
