#pragma once

#include "game/minigames/painting/shared/PaitingTexture.h"

/// Gets the coral ready for rubbing a moment after it is enabled, and tells `MiniGame11` when the coral is gone.
class EraserMiniGame11 : public Component {
 public:
  static void Describe(Schema<EraserMiniGame11>& schema) { schema.Field("coral", &EraserMiniGame11::coral); }
  static Handle<EraserMiniGame11> Instance();
  static Event<>& canCleaningTexture();

  void StartPainting();
  void FinishPainting();

  Handle<PaitingTexture> coral;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  bool _isPainting = false;
};
