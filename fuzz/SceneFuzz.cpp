// A scene file as someone changing the content may write it: it loads, or is refused with a reason, and the game
// goes on to the next.
#include <cstdint>

#include "engine/scene/World.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzEngine game;
  game.WriteScene("Fuzzed", FuzzEngine::Text({data, size}));
  World::Load("Fuzzed");
  game.Step(5);
  World::Load("Empty");
  game.Step(2);
  FuzzEngine::Settle();
  return 0;
}
