#pragma once

#include "game/minigames/painting/shared/PaitingTexture.h"

/// Gets the coral ready for rubbing a moment after it is enabled, and tells `MiniGame11` when the coral is gone.
class EraserMiniGame11 : public Component {
 public:
  static void Describe(Schema<EraserMiniGame11>& schema) { schema.Field("coral", &EraserMiniGame11::coral); }
  static Handle<EraserMiniGame11> Instance();
  static Event<>& canCleaningTexture();

  /// Starts the painting after a moment.
  void gameStart();
  void StartPainting();
  void FinishPainting();
  /// Has the finished ship shown.
  static void AfterPainting();

  // Tumka's talk, which is passed on to `MiniGame11` so that her lines never overlap.
  static float RepeatingTalk(const std::string& sound);
  static void RandFinishSoundPlay();
  static void OnEndAnimation();

  Handle<PaitingTexture> coral;

 private:
  void OnEnable() override;
  void OnStart() override { gameStart(); }
  void OnDisable() override;

  bool _isPainting = false;
};
