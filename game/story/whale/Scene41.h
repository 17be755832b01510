#pragma once

#include "engine/audio/AudioSource.h"
#include "game/story/whale/TumkaController.h"
#include "game/story/whale/WhaleController.h"

/// The whale brings Tumka to her ship and makes her its captain. The two act by themselves, and cue each other here.
class Scene41 : public Component {
 public:
  static void Describe(Schema<Scene41>& schema);
  static Handle<Scene41> Instance();

  /// Sends the whale to the fountain point, where he speaks.
  void EnterPoint() { Run(Plot()); }
  void TurnWaterSoundOn();
  void TurnWaterSoundOff();
  void Finish();

  Handle<TumkaController> Tumka;

 private:
  void OnStart() override;
  Routine Plot();
  Routine DecreaseWaterVolume();

  Handle<WhaleController> Whale;
  Handle<Object> FountainPoint;
  Handle<AudioSource> _fountainSound;
};
