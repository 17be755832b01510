/*
 * Runs one figure of dots from its first hint to its fade-out, with two ways of joining that share
 * ropeIndex and the dots of DotFigure. Taps go through CheckPoint, drags through DragPoint and
 * DragPointDown, and both ways reach CloseFigure once JoinNext has brought them to the last dot.
 * The active flag gates them: OnStart sets it and Finish clears it, so touches before or after
 * change nothing.
 */
#include "game/minigames/painting/flag/ConnectionPoints.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Motions.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/Constants.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace Nardo {
namespace {

constexpr float kFadeInSeconds = 3;
constexpr float kFadeOutSeconds = 2;
constexpr float kIdleSeconds = 5;
constexpr int kRopeOrder = 18;

void Blink(Handle<Object> dot, bool on) { dot->Get<Animator>()->Play(on ? "blink" : "rest"); }

/// A glowing dot is drawn over the ropes and the others.
void Raise(Handle<Object> dot, bool on) {
  MyUtilClass::SetSortingLayerToBody(dot, on ? SortingLayer::DownRacon : SortingLayer::Default);
}

}  // namespace

void ConnectionPoints::Describe(Schema<ConnectionPoints>& schema) {
  schema.Extends<DotFigure>()
      .Field("colorStart", &ConnectionPoints::colorStart)
      .Field("colorFinish", &ConnectionPoints::colorFinish)
      .Field("contorller", &ConnectionPoints::contorller)
      .Field("randomSoundPol", &ConnectionPoints::randomSoundPol)
      .Field("randomSoundOther", &ConnectionPoints::randomSoundOther);
}

void ConnectionPoints::OnStart() {
  for (const auto& rope : ropes) rope->order = kRopeOrder;
  ropeIndex = 0;
  isEasy = EasyMode();
  active = true;
  Run(Prompt(), "Prompt");
}

void ConnectionPoints::SetIsDoteTouch(bool touched) {
  // The flag latches: once a touch has set it, a later false leaves it true, and before OnStart
  // even a true is dropped.
  if (active) isDoteTouch = isDoteTouch || touched;
}

Routine ConnectionPoints::Prompt() {
  const std::vector<std::string>& hints = InPolish() ? randomSoundPol : randomSoundOther;
  FadeDotsIn();
  co_await Seconds(0.2F);
  co_await Seconds(contorller->RepeatingTalk(Voice("tb-71").Polish("tb-139").key()));
  // Whatever the player does, an idle moment brings a hint, until the figure is closed.
  while (true) {
    co_await Seconds(kIdleSeconds);
    // The returned length is waited out before the next pause, so a hint of 3 seconds leaves 8
    // seconds between its start and that of the next one.
    co_await Seconds(contorller->RepeatingTalk(Random::Pick(hints)));
  }
}

void ConnectionPoints::FadeDotsIn() {
  Raise(points.front(), true);
  for (const auto& dot : points) {
    Fade(dot->Get<SpriteRenderer>(), 1, kFadeInSeconds);
    Fade(dot->child(0)->Get<SpriteRenderer>(), 1, kFadeInSeconds);
  }
  const auto beckon = [this] {
    // A quick player has left the first dot behind by now.
    if (ropeIndex == 0 && !isDoteTouch) Blink(Current(), true);
  };
  CallAfter(kFadeInSeconds, {this, beckon});
}

void ConnectionPoints::CheckPoint(Handle<Object> touchObject) {
  if (!active || AtLastDot()) return;
  // The first tap joins nothing yet: it hides the dot and prepares the next. After that a tap
  // counts only on the next dot, so none can be skipped.
  if (touchObject == points.front() && ropeIndex == 0) {
    Current()->SetActive(false);
    PrepareNext();
    Sound(soundFx).Play();
  } else if (touchObject == Next()) {
    JoinNext();
    // The guard at the top has ruled the last dot out, so only JoinNext can have made this true.
    // The figure then closes at once, with no further tap.
    if (AtLastDot()) {
      CloseFigure();
      return;
    }
    Current()->SetActive(false);
    PrepareNext();
    Sound(soundFx).Play();
  }
}

void ConnectionPoints::PrepareNext() {
  finishPoints.at(ropeIndex)->SetActive(true);
  Raise(Next(), true);
  Blink(Next(), true);
  SetTouchable(Next(), true);
}

void ConnectionPoints::DragPoint(Vec2 pos) {
  if (!active) return;
  Blink(Current(), false);
  if (!isDoteTouch) return;
  DrawRope(pos);
  Show(Current(), false);
  Raise(Next(), true);
  Blink(Next(), true);
  // The join happens in mid-drag, without waiting for the finger to lift, so one stroke can run on
  // through several dots.
  if (glm::distance(PlaceOf(Next()), pos) >= kReach) return;

  SetTouchable(Current(), false);
  SetTouchable(Next(), true);
  JoinNext();
  for (std::size_t index = 0; index < ropeIndex; ++index) Show(points[index], false);
  Sound(soundFx).Play();
  if (AtLastDot()) CloseFigure();
}

void ConnectionPoints::DragPointDown(Vec2 pos) {
  if (!active || AtLastDot()) return;
  Show(Current(), true);
  Blink(Current(), true);
  Blink(Next(), false);
  Raise(Next(), false);
  // Let go out of reach of the next dot, the rope's end goes back to the current one.
  if (glm::distance(PlaceOf(Next()), pos) > kReach) DrawRope(PlaceOf(Current()));
}

void ConnectionPoints::CloseFigure() {
  CloseRope();
  Current()->SetActive(false);
  Sound(soundFx).Play();
  Finish();
}

void ConnectionPoints::Finish() {
  // Cleared before OnFinish is raised, so that neither a touch nor a call from a listener can join
  // or close the figure again.
  active = false;
  StopRoutine("Prompt");
  OnFinish.Raise();
  for (std::size_t index = 0; index < ropes.size(); ++index) {
    ropes[index]->color = colorStart;
    Tint(ropes[index], colorFinish, kFadeOutSeconds);
    // There must be a marker for each rope, or `at` throws.
    Fade(finishPoints.at(index)->Get<SpriteRenderer>(), 0, kFadeOutSeconds);
  }
  CallAfter(kFadeOutSeconds, {this, [this] { object().SetActive(false); }});
}

REGISTER_COMPONENT(ConnectionPoints);

}  // namespace Nardo
