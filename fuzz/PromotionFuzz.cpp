// The last page's cross-promotion: its two caches and what the store answers, cut at zero bytes.
#include <cstdint>

#include "framework/ads/AdsManager.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/Parts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzEngine game("android");
  const auto parts = Parts(FuzzEngine::Text({data, size}), 3);
  game.WriteData("settings.json", std::nullopt);  // So that the caches are never fresh and the store is asked.
  game.WriteData("cache/LastPageAdTargetInfo.json", parts[0]);
  game.WriteData("cache/AppStoreInfo.json", parts[1]);
  game.Serve(parts[2].value_or(""));
  game.Restart();
  AdsManager::CreateManager();
  game.Step(30);
  FuzzEngine::Settle();
  return 0;
}
