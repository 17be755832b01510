/*
 * Leads the player from dot to dot, joining each to the one before, and hands over to `MiniGame11`
 * when the outline is closed. Taps come in through `CheckPoint`, drags through `DragPoint` and
 * `DragPointDown`, and all of them work on the same `Current` and `Next` dots. Meanwhile
 * `StartGame` speaks the instructions, shows the dots and goes on encouraging the player until
 * `Finish` switches the object off.
 */
#include "game/minigames/painting/coral/LineRendererController.h"

#include "engine/core/Log.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/painting/coral/MiniGame11.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/Constants.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace {

constexpr float kFadeSeconds = 3;
constexpr float kReminderSeconds = 5;
void Pulse(Handle<Object> dot, bool on) { dot->Get<Animator>()->Play(on ? "pulse" : "rest"); }

}  // namespace

void LineRendererController::Describe(Schema<LineRendererController>& schema) {
  schema.Extends<DotFigure>().Field("upLvlShip", &LineRendererController::upLvlShip);
}

void LineRendererController::OnStart() {
  for (const auto& rope : ropes) rope->order = 1;
  isEasy = EasyMode();
  Run(StartGame());
}

Routine LineRendererController::StartGame() {
  const Handle<MiniGame11> game = MiniGame11::Instance();
  co_await Seconds(game->RepeatingTalk(Voice("tb-70").Polish("tb-138").key()));
  game->SetCameraToWorkStation1();
  FadeDotsIn();
  co_await Seconds(0.2F);
  co_await Seconds(game->RepeatingTalk(Voice("tb-71").Polish("tb-139").key()));
  while (true) {
    co_await Seconds(kReminderSeconds);
    // Waits the line out before the next pause begins, so a two-second line comes round every
    // seven seconds.
    co_await Seconds(MyUtilClass::GetSoundLength(game->RandSound()));
  }
}

void LineRendererController::FadeDotsIn() {
  for (const auto& dot : points) {
    Fade(dot->Get<SpriteRenderer>(), 1, kFadeSeconds);
    Fade(dot->child(0)->Get<SpriteRenderer>(), 1, kFadeSeconds);
  }
  const auto beckon = [this] {
    // A quick player has left the first dot behind by now.
    if (ropeIndex == 0) Pulse(Current(), true);
  };
  CallAfter(kFadeSeconds, {this, beckon});
}

void LineRendererController::CheckPoint(Handle<Object> touchObject) {
  if (!isDoteTouch || AtLastDot()) return;
  if (touchObject == Next()) {
    JoinNext();
  } else if (touchObject != points.front()) {
    return;
  }
  if (AtLastDot()) {
    CloseOutline();
    return;
  }
  Current()->SetActive(false);
  finishPoints.at(ropeIndex)->SetActive(true);
  Pulse(Next(), true);
  SetTouchable(Next(), true);
  Sound(soundFx).Play();
}

void LineRendererController::DragPoint(Vec2 pos) {
  Pulse(Current(), false);
  if (!isDoteTouch || AtLastDot()) return;
  DrawRope(pos);
  Show(Current(), false);
  Pulse(Next(), true);
  if (glm::distance(PlaceOf(Next()), pos) >= kReach) return;

  // Has to come before `JoinNext`, after which `Current` and `Next` mean the following pair of
  // dots.
  SetTouchable(Current(), false);
  SetTouchable(Next(), true);
  JoinNext();
  Sound(soundFx).Play();
  Log::Info("sound1");
  if (!AtLastDot()) return;
  Log::Info("sound2");
  CloseOutline();
}

void LineRendererController::DragPointDown(Vec2 pos) {
  if (AtLastDot()) return;
  Show(Current(), true);
  Pulse(Current(), true);
  Pulse(Next(), false);
  // Let go out of reach of the next dot, the rope shrinks back to the dot it started from.
  if (glm::distance(PlaceOf(Next()), pos) > kReach) DrawRope(PlaceOf(Current()));
}

void LineRendererController::CloseOutline() {
  CloseRope();
  Sound(soundFx).Play();
  Finish();
}

void LineRendererController::Finish() {
  upLvlShip->SetActive(true);
  Fade(upLvlShip->Get<SpriteRenderer>(), 1, kFadeSeconds);
  for (std::size_t index = 0; index < ropes.size(); ++index) {
    ropes[index]->color = {0, 0, 0, 1};
    Fade(ropes[index], 0, kFadeSeconds);
    // Markers are matched to ropes by index, so there must be at least as many markers as ropes;
    // `at` throws otherwise.
    FadeAll(finishPoints.at(index), 0, kFadeSeconds);
  }
  MiniGame11::Instance()->SecondPhase();
  object().SetActive(false);  // Which also ends the reminders.
}

REGISTER_COMPONENT(LineRendererController);
