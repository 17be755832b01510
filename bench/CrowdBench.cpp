/*
 * Times the stepping and the drawing of a crowd of moving toys. The engine is made before the
 * crowd, which needs a running one to live in.
 */
#include "bench/BenchEngine.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/tween/Motions.h"

namespace {

/// For each thousand objects, 200 animators and 200 tweens.
void MakeCrowd(std::int64_t objects) {
  const Template toy = Template::Find("toy");
  // A toy counts as five objects, so 1'000 objects are 200 toys.
  for (int made = 0; made < objects; made += 5) {
    const Handle<Object> object = toy.Instantiate();
    object->SetPosition({Random::Range(-8, 8), Random::Range(-4.5F, 4.5F)});
    MoveBy(object, {1, 0}, Random::Range(1, 2)).Looped(Tween::kForever, LoopKind::ToAndFro);
  }
}

void CrowdStep(benchmark::State& state) {
  BenchEngine bench;
  MakeCrowd(state.range());
  bench.MeasureSteps(state);
}
BENCHMARK(CrowdStep)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void CrowdDraw(benchmark::State& state) {
  BenchEngine bench;
  MakeCrowd(state.range());
  // The first frame is drawn untimed, which keeps its one-off costs out of the result.
  bench.Draw();
  for ([[maybe_unused]] auto iteration : state) bench.Draw();
}
BENCHMARK(CrowdDraw)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
