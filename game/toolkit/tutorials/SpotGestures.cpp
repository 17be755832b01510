/*
 * Adds what two spot gestures need beyond a looping clip: a log line after each zoom pass, and a
 * fresh press for each hold.
 */
#include "game/toolkit/tutorials/SpotGestures.h"

#include "engine/core/Log.h"

namespace Vyx_Tutorials {

Tween Zoom::CreateTweens() {
  return SpotGesture::CreateTweens().OnStep([] { Log::Info("Step Complete"); });
}

void TapNHold::DefineAnimation() {
  finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true);
}

Tween TapNHold::CreateTweens() {
  Log::Info("{}", duration);
  return Stay(duration).OnStep([this] { DefineAnimation(); });
}

}  // namespace Vyx_Tutorials
