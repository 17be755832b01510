#include "framework/audio/FXSoundPlayer.h"

/// Holds a player's sounds for as long as it is enabled.
class PauseFX : public Component {
 public:
  static void Describe(Schema<PauseFX>& schema) { schema.Field("fxPlayer", &PauseFX::fxPlayer); }

 private:
  void OnEnable() override { SetPause(true); }
  void OnDisable() override { SetPause(false); }

  void SetPause(bool pause) {
    if (fxPlayer) fxPlayer->SetPause(pause);
  }

  Handle<FXSoundPlayer> fxPlayer;
};

REGISTER_COMPONENT(PauseFX);
