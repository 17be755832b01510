#include "game/minigames/action/fishing/FishPool.h"

#include "engine/core/Random.h"

namespace {

/// There are always this many of the wanted colour.
constexpr int kLeastWanted = 3;
/// The lowest keeps a fish's hit area clear of the bottom of the screen, where a child's wrist rests, and the highest
/// keeps it below the ship and the water's surface.
constexpr std::array kDepths{-0.95F, -1.7F, -1.3F, -2.0F};

}  // namespace

void FishPool::Describe(Schema<FishPool>& schema) {
  schema.Field("fishColor", &FishPool::fishColor)
      .Field("fishCount", &FishPool::fishCount)
      .Field("_percentOfNeedFish", &FishPool::_percentOfNeedFish)
      .Field("fish", &FishPool::fish)
      .Field("fishDelay", &FishPool::fishDelay);
}

void FishPool::InitPool() {
  const std::vector<Template> wanted = WantedTemplates();
  for (int made = 0; made < fishCount; ++made) AddToPool(Random::Pick(fish));

  const int need = std::max(kLeastWanted, static_cast<int>(_percentOfNeedFish * static_cast<float>(fishCount) / 100));
  while (CountWanted() < need) {
    for (const Template& kind : wanted) {
      AddToPool(kind);
      if (CountWanted() > kLeastWanted) break;
    }
  }
}

std::vector<Template> FishPool::WantedTemplates() const {
  std::vector<Template> wanted;
  for (const Template& kind : fish) {
    kind.Inspect([&](Object& sample) {
      if (sample.Get<FishData>()->GetFishColor() == fishColor) wanted.push_back(kind);
    });
  }
  if (wanted.empty()) throw DataError(object().Path() + ": none of the fish has the wanted colour");
  return wanted;
}

void FishPool::AddToPool(const Template& kind) {
  const Handle<Object> copy = kind.Instantiate();
  // The depths are dealt out in turn, since chance would fill some and leave others empty.
  const float depth = kDepths.at(poolFish.size() % kDepths.size());
  copy->SetPosition(Vec2{Random::Int(-20, 20), depth});
  poolFish.push_back(std::make_unique<Fish>(copy, fishDelay, copy->Get<FishData>()->GetFishColor(), poolFish));
}

int FishPool::CountWanted() const { return static_cast<int>(std::ranges::count(poolFish, fishColor, &Fish::Color)); }

REGISTER_COMPONENT(FishPool);
