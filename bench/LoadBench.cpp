#include <fmt/format.h>

#include "bench/BenchEngine.h"
#include "engine/resources/Content.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace {

/// Names another object of the scene, as a director names its cast.
struct Follower : Component {
  static void Describe(Schema<Follower>& schema) { schema.Field("leader", &Follower::leader); }

  Handle<Object> leader;
};
REGISTER_COMPONENT(Follower);

/// A scene of that many objects: crates, of which each tenth follows the one before it and another is beneath the one
/// before it, and a toy of five objects in every fifty.
std::string CrowdedScene(std::int64_t objects) {
  std::string yaml = "objects:\n  Camera: {Camera: {size: 5}}\n";
  for (std::int64_t index = 1; index < objects; ++index) {
    const auto place = fmt::format("[{}, {}]", index % 16 - 8, index % 9 - 4.5);
    if (index % 50 == 0) {
      yaml += fmt::format("  Toy{}: {{use: toy, at: {}}}\n", index, place);
    } else if (index % 10 == 5) {
      yaml += fmt::format("  Crate{}: {{sprite: props/crate, at: {}, parent: Crate{}}}\n", index, place, index - 1);
    } else if (index % 10 == 0) {
      yaml += fmt::format("  Crate{}: {{sprite: props/crate, at: {}, Follower: {{leader: Crate{}}}}}\n", index, place,
                          index - 1);
    } else {
      yaml += fmt::format("  Crate{}: {{sprite: props/crate, at: {}, order: {}}}\n", index, place, index % 7);
    }
  }
  return yaml;
}

/// Reading, checking and building the scene file, and its first notices.
void LoadCrowdedScene(benchmark::State& state) {
  BenchEngine bench;
  const ScratchFolder folder;
  bench.engine().platform().files.Write(folder / "scenes/Crowd.yaml", CrowdedScene(state.range()));
  Content::AddFolder(folder.path());
  for ([[maybe_unused]] auto iteration : state) {
    const std::shared_ptr<SceneLoad> load = World::Load("Crowd");
    while (!load->done) bench.engine().Step();
    if (load->failed) state.SkipWithError("the scene did not load");
  }
  state.SetComplexityN(state.range());
}
BENCHMARK(LoadCrowdedScene)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(40'000)
    ->Arg(80'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
