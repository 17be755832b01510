// The settings file and its good copy, as a run may find them after anything at all: whatever they hold, the game
// starts, the progress it reads is within bounds, and what it saves next is there in the run after.
#include <cstdint>

#include "engine/device/Store.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/Parts.h"
#include "fuzz/Require.h"

namespace {

constexpr const char* kRuled[] = {"scenes_games_complete", "open_rope", "Level"};

bool WithinBounds(const char* key) {
  const StoredInt* rule = StoredInt::Find(key);
  const int value = Store::GetInt(key);
  return rule == nullptr || !Store::Has(key) || (value >= rule->least && value <= rule->most);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzEngine game;
  const auto files = Parts(FuzzEngine::Text({data, size}), 2);
  game.WriteData("settings.json", files[0]);
  game.WriteData("settings.json.good", files[1]);
  game.Restart();

  for (const char* key : kRuled) Require(WithinBounds(key), "a ruled number is read within its bounds");
  const int progress = Store::GetInt(kRuled[0]);
  Store::Set("probe", 7);
  Store::Save();
  game.Restart();
  Require(Store::GetInt("probe") == 7, "what was saved is read back");
  Require(Store::GetInt(kRuled[0]) == progress, "the progress read is kept");
  FuzzEngine::Settle();
  return 0;
}
