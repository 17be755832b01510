/*
 * Times two costs of touch play: steps with many moving colliders, and painting into a large
 * texture. The first goes through `MeasureSteps` and so reports allocations too; the second never
 * steps the engine.
 */
#include "bench/BenchEngine.h"
#include "engine/core/Random.h"
#include "engine/effects/PixelTexture.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/tween/Motions.h"

namespace {

struct Counter : Component, OverlapListener {
  void OnOverlap(Collider&) override { ++overlaps; }

  int overlaps = 0;
};

/// The worst case: all of them on one screen, moving, and listening.
void MovingColliders(benchmark::State& state) {
  BenchEngine bench;
  for (int made = 0; made < state.range(); ++made) {
    const Handle<Object> object = World::Create("Fish");
    object->SetPosition({Random::Range(-8, 8), Random::Range(-4.5F, 4.5F)});
    object->Add<Collider>([&](Collider& collider) {
      // Circles and boxes by turns, so 200 colliders are 100 of each and mixed pairs are tested
      // too.
      if (made % 2 == 0) {
        collider.circle = 0.3F;
      } else {
        collider.box = {0.8F, 0.4F};
      }
    });
    object->Add<Counter>();
    MoveBy(object, {3, 1}, Random::Range(1, 2)).Looped(Tween::kForever, LoopKind::ToAndFro);
  }
  bench.MeasureSteps(state);
}
BENCHMARK(MovingColliders)->Arg(200)->Unit(benchmark::kMillisecond);

/// One frame of a quick finger with a broad brush, with the upload.
void PaintStroke(benchmark::State& state) {
  // Not used by name, but its graphics must be there before the texture and outlast it.
  const BenchEngine bench;
  PixelTexture texture({1000, 1000}, {128, 128, 128, 255});
  texture.Prepare();
  for ([[maybe_unused]] auto iteration : state) {
    // Keeps the brush inside the texture: a start at 900 ends at 950, and 50 more reaches the edge
    // at 1000.
    const Pixels from{Random::Int(50, 900), Random::Int(50, 900)};
    texture.Stroke(from, from + Pixels(50, 30), 50, [](Rgba& pixel) { ++pixel.r; });
    texture.Prepare();
    GlGraphics::Finish();
  }
}
BENCHMARK(PaintStroke)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
