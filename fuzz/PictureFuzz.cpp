// The index of a baked picture, as a download may bring it: it is drawn, or refused with a reason.
#include <cstdint>

#include <fmt/format.h>

#include "engine/resources/Content.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzEngine.h"

namespace {

/// The game with a scene of the fuzzed picture, whose pages are all one small real page.
struct PictureGame {
  PictureGame() {
    for (int page = 0; page < 4; ++page) {
      for (const char* size : {"", ".half"}) {
        game.WriteContent(fmt::format("fuzzed/picture.{}{}.webp", page, size),
                          *Content::Read(fmt::format("props/brush.0{}.webp", size)));
      }
    }
    game.WriteScene("Picture", "objects: {Thing: {picture: fuzzed/picture}}");
  }

  FuzzEngine game;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static PictureGame stage;
  stage.game.WriteContent("fuzzed/picture.picture", FuzzEngine::Text({data, size}));
  stage.game.Restart();  // The pictures read before are forgotten with the run.
  World::Load("Picture");
  stage.game.Step(2);
  stage.game.Draw();
  FuzzEngine::Settle();
  return 0;
}
