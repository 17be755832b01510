/*
 * Runs a gesture as a tween that the derived class makes afresh for each Play, with the shared
 * settings and callback lists attached.
 */
#include "game/toolkit/tutorials/TutorialPrimitiveBase.h"

void TutorialPrimitiveBase::Play(Callback<> then) {
  Kill();
  finger->Show();
  DefineAnimation();
  tween = CreateTweens()
              .For(finger)
              .Looped(loops, loopType)
              .Delayed(delay)
              .Unscaled(unscaledTime)
              .OnUpdate(StartCallbacks(onUpdateCallbacks))
              .OnStep(StartCallbacks(onStepCompleteCallbacks))
              .OnComplete(StartCallbacks(onCompleteCallbacks))
              .OnComplete(std::move(then));
}

void TutorialPrimitiveBase::Complete() {
  Kill();
  StartCallbacks(onCompleteCallbacks)();
}

Tween TutorialPrimitiveBase::tParams(const Tween& pass) {
  return pass.OnStart(StartCallbacks(onStartCallbacks)).Eased(ease).BySpeed(speedBased);
}

Callback<> TutorialPrimitiveBase::StartCallbacks(const Callbacks& list) {
  // Holds the list by reference, so callbacks added after Play still run, and the gesture must
  // outlive its tween.
  return [&list] {
    for (std::size_t index = 0, count = list.size(); index < count; ++index) list[index]();
  };
}
