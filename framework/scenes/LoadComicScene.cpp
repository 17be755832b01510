/*
 * Fetches a comic's bundle, mounts it and switches to the comic's scene. Download waits for the
 * load, and only on success replaces the held bundle with the new one. The held bundle lives in a
 * service, outside the component, so it stays mounted until UnloadBundle or the next comic.
 */
#include "framework/scenes/LoadComicScene.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/device/Bundle.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"
#include "framework/scenes/SceneLoader.h"

REGISTER_COMPONENT(LoadComicScene);

namespace {

constexpr unsigned kBundleVersion = 1;

struct HeldComic {
  std::optional<Bundle> loaddedBundle;
};

}  // namespace

void LoadComicScene::Describe(Schema<LoadComicScene>& schema) {
  schema.Field("comicScene", &LoadComicScene::comicScene)
      .Field("skipScene", &LoadComicScene::skipScene)
      .Field("bundleName", &LoadComicScene::bundleName)
      .Operation("StartLoad", &LoadComicScene::StartLoad)
      .Operation("TestLoad", &LoadComicScene::StartLoad)
      .Operation("CancelLoad", &LoadComicScene::CancelLoad)
      .Operation("SkipComic", &LoadComicScene::SkipComic);
}

Template LoadComicScene::LoadComic() { return Resources::FindTemplate("LoadComicBundle"); }

void LoadComicScene::UnloadBundle() {
  // The exchange empties the slot first, so a second call does nothing.
  if (const auto held = std::exchange(Service<HeldComic>().loaddedBundle, std::nullopt)) held->Unmount();
}

void LoadComicScene::StartLoad() { Run(Download()); }
void LoadComicScene::SkipComic() { SceneLoader::SwitchToScene(skipScene); }

void LoadComicScene::CancelLoad() {
  // Must come first, or a finishing download could still switch to comicScene.
  StopRoutines();
  SkipComic();
  object().Destroy();
}

Routine LoadComicScene::Download() {
  Bundle bundle(Device::Profile().addresses.comicBundles + "test/" + bundleName, kBundleVersion);
  co_await bundle.Load();
  if (!bundle.loaded()) co_return Log::Info("{}", bundle.error());
  // Not reached on failure, so the old comic stays mounted.
  UnloadBundle();
  Service<HeldComic>().loaddedBundle.emplace(std::move(bundle)).Mount();
  SceneLoader::SwitchToScene(comicScene);
}
