/*
 * Gives the benchmarks a running headless engine and counts the heap allocations of its steps. The
 * global `operator new` is replaced for the whole program, and `MeasureSteps` takes the difference
 * of its counter around the timed loop.
 */
#include "bench/BenchEngine.h"

#include <cstdlib>

#include "engine/core/Time.h"
#include "platform/common/Folders.h"

namespace {

// One counter for each thread, so what other threads allocate is not in the figure.
thread_local std::int64_t allocations = 0;

std::vector<std::string> ContentFolders() {
  std::vector<std::string> folders = FindContentFolders();
  // Last, so that the game's own folders override it.
  folders.emplace_back(BENCH_CONTENT);
  return folders;
}

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }

BenchEngine::BenchEngine()
    : engine_({files_, clock_, graphics_, typesetter_, sound_, host_, network_, unpacker_, plugins_},
              {.contentFolders = ContentFolders(), .dataFolder = data_ / "data"}) {
  engine_.Start("Empty");
}

void BenchEngine::MeasureSteps(benchmark::State& state) {
  for (int frame = 0; frame < 3 * Time::kStepsPerSecond; ++frame) engine_.Step();  // Until the lists have their size.
  const std::int64_t before = allocations;
  for ([[maybe_unused]] auto iteration : state) engine_.Step();
  const auto made = static_cast<double>(allocations - before);
  // Divided by the iterations: 600 allocations in 300 steps show as 2.
  state.counters["allocations"] = {made, benchmark::Counter::kAvgIterations};
}

void BenchEngine::Draw() {
  engine_.Draw();
  GlGraphics::Finish();
}
