/*
 * Chooses the tune for the current scene from a list and hands it to
 * `AudioControllerBase::PlayMusic`. The choice is made on each change of the active scene, for
 * which the component subscribes when it is created, and also on request through the operation
 * `ChangeBackgroundMusic`.
 */
#include "engine/scene/World.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/scenes/SceneLoader.h"

/// Outlives the scenes and plays each one's tune. In a scene that it does not list, the last tune goes on.
class BackMusic : public Component {
 public:
  struct Track {
    static void Describe(Schema<Track>& schema) {
      schema.Field("sceneTrack", &Track::sceneTrack).Field("scenes", &Track::scenes);
    }

    ClipRef sceneTrack;
    std::vector<Scenes> scenes;
  };

  static void Describe(Schema<BackMusic>& schema) {
    schema.Field("Music", &BackMusic::Music).Operation("ChangeBackgroundMusic", &BackMusic::ChangeBackgroundMusic);
  }

 private:
  void OnCreate() override {
    World::ActiveSceneChanged().Add({this, &BackMusic::OnSceneChanged});
    object().SurviveSceneLoads();
  }

  void OnDisable() override { World::ActiveSceneChanged().Remove({this, &BackMusic::OnSceneChanged}); }
  void OnSceneChanged(const std::string&) { ChangeBackgroundMusic(); }

  void ChangeBackgroundMusic() {
    // Compares names, so an enumerator of `Scenes` must be spelled exactly like its scene.
    const auto isCurrent = [](Scenes scene) { return EnumName(scene) == SceneLoader::GetCurrentSceneName(); };
    // The first match wins: a scene listed under the first and the third track gets the first
    // one's tune.
    const auto track =
        std::ranges::find_if(Music, [&](const Track& listed) { return std::ranges::any_of(listed.scenes, isCurrent); });
    if (track != Music.end()) AudioControllerBase::PlayMusic(track->sceneTrack);
  }

  std::vector<Track> Music;
};

REGISTER_COMPONENT(BackMusic);
