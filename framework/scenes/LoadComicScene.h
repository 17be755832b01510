#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "framework/scenes/Scenes.h"

/// Downloads the bundle that holds a comic and goes to its scene. If that fails, everything stays as it was.
class LoadComicScene : public Component {
 public:
  static void Describe(Schema<LoadComicScene>& schema);

  /// The template that carries this component.
  static Template LoadComic();
  static void UnloadBundle();

  void StartLoad();
  /// Gives the download up, skips the comic and destroys its own object.
  void CancelLoad();
  void SkipComic();

 private:
  Routine Download();

  Scenes comicScene = Scenes::None;
  Scenes skipScene = Scenes::None;
  std::string bundleName;
};
