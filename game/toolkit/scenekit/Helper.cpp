/*
 * Shows a hint at the place that `currentPositionHelp` points to. `HelpOn` clears what is still
 * running, moves the sprite and starts `Appear`, which fades it in and then swings it. `HelpOff`
 * fades it out and ends the swing after that.
 */
#include "game/toolkit/scenekit/Helper.h"

#include "engine/core/Log.h"
#include "engine/tween/Motions.h"

REGISTER_COMPONENT(Helper);

namespace {

constexpr float kFadeSeconds = 0.5F;
constexpr float kSwing = 2;

}  // namespace

void Helper::Describe(Schema<Helper>& schema) {
  schema.Field("currentPositionHelp", &Helper::currentPositionHelp)
      .Field("positionHelp", &Helper::positionHelp)
      .Field("timeMove", &Helper::timeMove)
      .Operation("HelpOn", &Helper::HelpOn)
      .Operation("NextPositionHelp", &Helper::NextPositionHelp)
      .Operation("HelpOff", &Helper::HelpOff);
}

void Helper::HelpOn() {
  // `NextPositionHelp` does not wrap: with three places, index 3 is logged and the hint stays as
  // it was.
  if (currentPositionHelp < 0 || currentPositionHelp >= std::ssize(positionHelp)) {
    return Log::Error("{} has no place {} to help at", object().Path(), currentPositionHelp);
  }
  // A swing that is still going would pull it back to the last place.
  StopRoutines();
  Tweens::Of(object()).Kill();
  object().SetPosition(Vec2(positionHelp[currentPositionHelp]->position()));
  Run(Appear());
}

void Helper::NextPositionHelp() {
  ++currentPositionHelp;
  HelpOn();
}

void Helper::HelpOff() {
  // An `Appear` still waiting for its fade would otherwise go on to start a new swing.
  StopRoutines();
  Fade(sprite, 0, kFadeSeconds).OnComplete({this, [this] { Tweens::Of(object()).Kill(); }});
}

Routine Helper::Appear() {
  co_await NextFrame();
  co_await Fade(sprite, 1, kFadeSeconds);
  // `timeMove` is the time of one way, so at 1 the swing takes two seconds there and back.
  MoveBy(object(), {kSwing, 0}, timeMove).Eased(Ease::Linear).Looped(Tween::kForever, LoopKind::ToAndFro);
}
