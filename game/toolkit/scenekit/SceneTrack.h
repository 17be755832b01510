#pragma once

#include "engine/audio/AudioSource.h"

/// Pairs a scene with its music.
struct SceneTrack {
  static void Describe(Schema<SceneTrack>& schema) {
    schema.Field("sceneName", &SceneTrack::sceneName).Field("sceneTrack", &SceneTrack::sceneTrack);
  }

  std::string sceneName;
  ClipRef sceneTrack;
};
