#pragma once

#include <memory>
#include <vector>

#include "game/toolkit/tutorials/MovingGestures.h"
#include "game/toolkit/tutorials/SpotGestures.h"

/// Gestures that one pooled finger shows one after the other. Copies are the same tutorial, and it plays on when the
/// last of them is dropped.
///
///   hint = FingerTutorial(Vyx_Tutorials::Tap(apple).SetLoops(-1));
///   hint.Play();
class FingerTutorial {
 public:
  using Primitives = std::vector<std::shared_ptr<TutorialPrimitiveBase>>;

  /// Has nothing to show; every call on it does nothing.
  FingerTutorial();
  /// Takes a finger at once.
  explicit FingerTutorial(Primitives array);
  template <std::derived_from<TutorialPrimitiveBase>... Gestures>
  explicit FingerTutorial(Gestures... gestures) : FingerTutorial(Primitives{std::make_shared<Gestures>(gestures)...}) {}

  /// From the first gesture.
  void Play();
  /// Gives the finger back. Runs no completion callbacks, and nor does `Hide`.
  void Stop();
  /// The update callback goes on being called.
  void Hide();
  /// Starts the current gesture over.
  void Show();
  /// Only `Play` unfreezes the hand.
  void Pause();
  /// Completes the current gesture now.
  void NextStep();

  /// The passes still to play, at least one. A single gesture goes by its own loops instead, and then just stops.
  FingerTutorial& SetLoops(int loops);
  FingerTutorial& OnComplete(Callback<> callback);
  /// After each pass.
  FingerTutorial& OnStepComplete(Callback<> callback);
  FingerTutorial& OnUpdate(Callback<> callback);

  bool IsPlaying() const;
  Handle<Finger> FingerTransform() const;

 private:
  struct Chain;

  std::shared_ptr<Chain> chain_;
};
