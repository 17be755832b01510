// The store page from which a tablet reads the newest version of the game.
#include <cstdint>

#include "framework/core/CheckVersionModule.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzEngine game("android");
  game.WriteData("settings.json", std::nullopt);  // So that the page is asked for again.
  game.Serve(FuzzEngine::Text({data, size}));
  game.Restart();
  CheckVersionModule::CheckVersion();
  game.Step(10);
  CheckVersionModule::IsAvailableUpdateApp();
  FuzzEngine::Settle();
  return 0;
}
