/*
 * Hands out the gold and counts it. SpawnMoney plays a burst above a frightened pirate and clones
 * the coin template; each Dublon drifts with the scroll until it is pressed, shrinks, and reports
 * to FoundDublon, which updates the text and raises stageFinish at the marks. The other way round,
 * GameIsFinish raises finishGame, to which coins listen from their OnStart, and they shrink and
 * go. Both events live in one shared service, not in the component.
 */
#include "game/minigames/action/frighten_pirates/MoneyController.h"

#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Motions.h"
#include "game/story/steps/Line.h"
#include "game/toolkit/scenekit/ParallaxScrollingBackground.h"

namespace FrightenPirates {
namespace {

struct Events {
  Event<> stageFinish, finishGame;
};

constexpr int kCoinsAStage = 5;
constexpr float kAboveThePirate = 1.5F, kScatter = 1.F / 3;

/// Anywhere in the circle, the middle no likelier than the rim.
Vec3 Scattered() {
  // The square root spreads the coins evenly by area; a plain random reach would crowd them in the
  // middle. A draw of 0.25 gives half the radius, about 0.17, and a quarter of the circle's area
  // does lie within that.
  const float angle = Random::Range(0, 2 * std::numbers::pi_v<float>), reach = kScatter * std::sqrt(Random::Value());
  return {reach * std::cos(angle), reach * std::sin(angle), 0};
}

}  // namespace

void MoneyController::Describe(Schema<MoneyController>& schema) {
  schema.Field("money", &MoneyController::money)
      .Field("moneyParticles", &MoneyController::moneyParticles)
      .Field("countNeedDublon", &MoneyController::countNeedDublon)
      .Field("countText", &MoneyController::countText);
}

Handle<MoneyController> MoneyController::instance() { return World::Find<MoneyController>(Inactive::Include); }
Event<>& MoneyController::stageFinish() { return Service<Events>().stageFinish; }
Event<>& MoneyController::FinishGame() { return Service<Events>().finishGame; }

void MoneyController::OnStart() {
  // PlaySound wants a time earlier than now, so the first burst may speak as soon as the clock has
  // moved on.
  timePlaySound = Time::Now();
  ShowCount();
}

void MoneyController::ShowCount() const {
  countText->text = std::to_string(countHaveDublon) + "/" + std::to_string(countNeedDublon);
}

// The needed count ends the game, or the second stage does, whichever comes first.
void MoneyController::FoundDublon() {
  if (finish) return;
  ++countHaveDublon;
  ShowCount();
  // With nobody listening, the coin is still counted and shown, but finish stays unset and no
  // stage is raised.
  if (stageFinish().empty()) return;
  // With 7 needed, coin 5 raises through the branch below and coin 7 through this one. With 10,
  // the tenth coin meets both tests, and the else keeps it to a single raise. The flag is set
  // first, so a handler already finds the count closed.
  if (countHaveDublon >= countNeedDublon) {
    finish = true;
    stageFinish().Raise();
  } else if (countHaveDublon % kCoinsAStage == 0) {
    stageFinish().Raise();
  }
}

Routine MoneyController::SpawnMoney(Vec3 position) {
  // Fixed before the wait, so the coins appear where the pirate was when frightened, even if he
  // was already fleeing and has run on.
  const Vec3 burst = position + Vec3(0, kAboveThePirate, 0);
  const int count = Random::Int(1, 4);
  PlaySound();
  // Even with every effect busy the coins come: they are what the child is after.
  if (const Handle<ParticleEmitter> effect = GetParticleMoney()) {
    effect->object().SetPosition(burst);
    effect->Play();
  }
  co_await Seconds(0.2F);
  for (int coin = 0; coin < count; ++coin) {
    const Handle<Object> dropped = money->Clone();
    dropped->SetPosition(burst + Scattered());
    dropped->SetLocalAngles(Vec3(0));
    dropped->SetActive(true);
  }
}

Handle<ParticleEmitter> MoneyController::GetParticleMoney() const {
  for (const Handle<ParticleEmitter>& effect : moneyParticles) {
    if (!effect->playing()) return effect;
  }
  return {};
}

void MoneyController::PlaySound() {
  // The count goes 0, 1, 2 and then shuts the phrase off. A phrase begun at 12 that lasts 3
  // seconds sets the time to 15, and a burst up to and at 15 stays silent.
  if (countSayPhrases > 1 || timePlaySound >= Time::Now()) return;
  ++countSayPhrases;
  timePlaySound = Time::Now() + Voice("tb-116").Polish("tb-184").Play();
}

void Dublon::Describe(Schema<Dublon>& schema) { schema.Field("timeScaling", &Dublon::timeScaling); }

void Dublon::OnStart() { MoneyController::FinishGame().Add({this, &Dublon::Finish}); }

void Dublon::OnUpdate() {
  if (!active) return;
  // A boo needs no check here: it sets scrollSpeed to zero, and the coins stand still with the
  // ground.
  object().SetX(object().position().x + ParallaxScrollingBackground::Instance()->scrollSpeed * Time::Delta());
}

void Dublon::OnPress(Vec2 /*point*/) {
  if (!active) return;
  object().Get<Collider>()->SetEnabled(false);
  // Cleared at the press, while the coin is counted only when the shrink ends. Without it a second
  // press in between would count the same coin twice.
  active = false;
  Sound("coin").Play();
  const Handle<Object> self(object());
  Scale(self, 0, timeScaling).Eased(Ease::InElastic).OnComplete({this, [self] {
                                                                   MoneyController::instance()->FoundDublon();
                                                                   self->Destroy();
                                                                 }});
}

void Dublon::Finish() {
  // A press during the half second of shrinking then does nothing.
  active = false;
  const Handle<Object> self(object());
  Scale(self, 0, 0.5F).OnComplete({this, [self] { self->Destroy(); }});
}

REGISTER_COMPONENT_AS(MoneyController, "mini_game23.MoneyController");
REGISTER_COMPONENT_AS(Dublon, "mini_game23.Dublon");

}  // namespace FrightenPirates
