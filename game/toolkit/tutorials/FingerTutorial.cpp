/*
 * Plays a list of gestures in turn on one pooled finger. `Play` takes a finger and starts the
 * first gesture; the end of a gesture calls `Advance`, which starts the next one, begins another
 * pass or stops. Copies of a tutorial share one chain, and the callbacks given to the finger and
 * the gestures hold it too.
 */
#include "game/toolkit/tutorials/FingerTutorial.h"

#include "engine/core/Log.h"
#include "game/toolkit/tutorials/FingerManager.h"

/// Its finger and its tween hold it, and so keep its gestures alive.
struct FingerTutorial::Chain : std::enable_shared_from_this<Chain> {
  void PlayFrom(std::size_t index) {
    hideFingerTween.Kill();
    if (active) Active().Kill();
    active = index;
    isPlaying = true;
    Active().Play([self = shared_from_this()] { self->Advance(); });
  }

  void Advance() {
    if (primitiveList.size() == 1) return Stop();
    if (*active + 1 < primitiveList.size()) return PlayFrom(*active + 1);
    onStepComplete.Raise();
    // With `loops` at 2, the first pass leaves 1 and starts over, and the second leaves 0 and
    // ends. Zero or less still gives the pass that has just been played.
    if (--loops >= 1) return PlayFrom(0);
    Stop();
    onComplete.Raise();
  }

  // `holdsFinger` is cleared as it is tested, so a second stop does not release the finger again.
  void Stop() {
    hideFingerTween.Kill();
    for (const auto& primitive : primitiveList) primitive->Kill();
    // Once given back, the finger may be showing another tutorial.
    if (std::exchange(holdsFinger, false) && finger) finger->Release();
    isPlaying = false;
  }

  void TakeFinger() {
    // A finger that ended with its scene leaves a null handle while `holdsFinger` is still set;
    // another is then taken.
    if (holdsFinger && finger) return;
    finger = FingerManager::GetAvaliableFinger();
    finger->stopUser = [self = shared_from_this()] { self->Stop(); };
    holdsFinger = true;
    for (const auto& primitive : primitiveList) primitive->SetFinger(finger);
  }

  bool UnderWay() const { return active && holdsFinger && finger; }
  // Needs `active` to be set, which `PlayFrom` does; callers check it first.
  TutorialPrimitiveBase& Active() const { return *primitiveList[*active]; }

  Primitives primitiveList;
  std::optional<std::size_t> active;
  int loops = 1;
  Handle<Finger> finger;
  bool holdsFinger = false;
  bool isPlaying = false;
  Tween hideFingerTween;
  Callback<> onUpdateCallback;
  Event<> onComplete, onStepComplete;
};

FingerTutorial::FingerTutorial() : chain_(std::make_shared<Chain>()) {}

FingerTutorial::FingerTutorial(Primitives array) : FingerTutorial() {
  chain_->primitiveList = std::move(array);
  if (chain_->primitiveList.empty()) {
    Log::Error("A finger tutorial needs at least one gesture");
  } else {
    chain_->TakeFinger();
  }
}

void FingerTutorial::Play() {
  if (chain_->primitiveList.empty()) return;
  chain_->TakeFinger();
  chain_->PlayFrom(0);
  // An earlier pause may have left the hand's animator at speed 0.
  chain_->finger->Resume();
}

void FingerTutorial::Stop() { chain_->Stop(); }

void FingerTutorial::Hide() {
  if (!chain_->holdsFinger || !chain_->finger) return;
  chain_->finger->Hide();
  if (chain_->active) chain_->Active().Kill();
  chain_->hideFingerTween.Kill();
  // The killed gesture no longer calls the update callback, so an empty looping tween does. The
  // finger stays held, ready for `Show`.
  chain_->hideFingerTween = After(FingerUtils::kInfinity, {}).Looped().OnUpdate(chain_->onUpdateCallback);
  chain_->isPlaying = false;
}

void FingerTutorial::Show() {
  if (!chain_->active) return;
  chain_->TakeFinger();
  chain_->PlayFrom(*chain_->active);
}

void FingerTutorial::Pause() {
  if (!chain_->UnderWay()) return;
  chain_->hideFingerTween.Kill();
  chain_->Active().Pause();
  chain_->isPlaying = false;
}

void FingerTutorial::NextStep() {
  if (!chain_->UnderWay()) return;
  const std::shared_ptr<Chain> chain = chain_;  // A callback may drop this very tutorial.
  chain->Active().Complete();
  chain->Advance();
}

FingerTutorial& FingerTutorial::SetLoops(int loops) {
  chain_->loops = loops;
  return *this;
}

FingerTutorial& FingerTutorial::OnComplete(Callback<> callback) {
  chain_->onComplete.Add(std::move(callback));
  return *this;
}

FingerTutorial& FingerTutorial::OnStepComplete(Callback<> callback) {
  chain_->onStepComplete.Add(std::move(callback));
  return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(Callback<> callback) {
  // The gestures call it while they play; the copy kept below is for the tween that runs while the
  // finger is hidden.
  for (const auto& primitive : chain_->primitiveList) primitive->AddUpdateCallback(callback);
  chain_->onUpdateCallback = std::move(callback);
  return *this;
}

bool FingerTutorial::IsPlaying() const { return chain_->isPlaying; }

Handle<Finger> FingerTutorial::FingerTransform() const { return chain_->finger; }
