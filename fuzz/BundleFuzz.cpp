// A downloaded archive of content, mounted if it is taken, and one of its scenes loaded and drawn.
#include <cstdint>

#include "engine/device/Bundle.h"
#include "engine/scene/World.h"
#include "framework/core/CoroutineHandler.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzEngine game;
  static unsigned version = 0;
  game.Serve(FuzzEngine::Text({data, size}));
  game.Restart();
  Bundle bundle("https://example.org/comic.zip", ++version);  // A new version is never taken from the cache.
  CoroutineHandler::Start(bundle.Load());
  game.Step(5);
  if (bundle.loaded()) {
    bundle.Mount();
    bundle.Clips();
    World::Load("Comic");
    game.Step(5);
    game.Draw();  // Pages are decoded only as they are drawn.
    bundle.Unmount();
  }
  Bundle::ClearOtherVersions("comic.zip", version);
  FuzzEngine::Settle();
  return 0;
}
