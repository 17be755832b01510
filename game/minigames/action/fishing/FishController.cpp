#include "game/minigames/action/fishing/FishController.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "framework/scenes/SceneLoader.h"
#include "game/story/steps/Steps.h"

namespace {

constexpr int kWanted = 3;
/// The lowest keeps the fish clear of the bottom of the screen, where a child's wrist rests.
constexpr std::array kDepths{-0.3F, -1.9F, -1.1F, -2.65F};

}  // namespace

void FishController::Describe(Schema<FishController>& schema) {
  schema.Field("fishColor", &FishController::fishColor)
      .Field("fishCount", &FishController::fishCount)
      .Field("_percentOfNeedFish", &FishController::_percentOfNeedFish)
      .Field("fish", &FishController::fish)
      .Field("findFish", &FishController::findFish)
      .Field("indicatorTrueFish", &FishController::indicatorTrueFish)
      .Field("fishDelay", &FishController::fishDelay);
}

void FishController::OnStart() {
  InitPool();
  SelectionFindFish();
}

void FishController::InitPool() {
  const std::vector<Template> wanted = WantedTemplates();
  for (int made = 0; made < fishCount; ++made) AddToPool(Random::Pick(fish));

  const int need = std::max(kWanted, static_cast<int>(_percentOfNeedFish * static_cast<float>(fishCount) / 100));
  while (CountWanted() < need) {
    for (const Template& kind : wanted) {
      AddToPool(kind);
      if (CountWanted() > kWanted) break;
    }
  }
}

std::vector<Template> FishController::WantedTemplates() const {
  std::vector<Template> wanted;
  for (const Template& kind : fish) {
    kind.Inspect([&](Object& sample) {
      if (sample.Get<FishData>()->GetFishColor() == fishColor) wanted.push_back(kind);
    });
  }
  if (wanted.empty()) throw DataError(object().Path() + ": none of the fish has the wanted colour");
  return wanted;
}

void FishController::AddToPool(const Template& kind) {
  const Handle<Object> copy = kind.Instantiate();
  // The depths are dealt out in turn, since chance would fill some and leave others empty.
  const float depth = kDepths.at(poolFish.size() % kDepths.size());
  copy->SetPosition(Vec2{Random::Int(-20, 20), depth});
  poolFish.push_back(std::make_unique<Fish>(copy, fishDelay, copy->Get<FishData>()->GetFishColor(), poolFish));
}

int FishController::CountWanted() const {
  return static_cast<int>(std::ranges::count(poolFish, fishColor, &Fish::Color));
}

void FishController::SelectionFindFish() {
  for (const std::unique_ptr<Fish>& swimmer : poolFish) {
    const int index = static_cast<int>(data.size());
    if (index == kWanted) return;
    if (swimmer->Color != fishColor) continue;

    const Handle<Object> picture = swimmer->GetFish()->Clone(findFish.at(index));
    picture->SetLocalPosition(Vec3(0));
    picture->SetLocalAngles(Vec3(0));
    picture->SetLocalScale(Vec2(1.35F));
    picture->Get<Animator>()->SetEnabled(false);
    picture->Get<Collider>()->SetEnabled(false);
    data.emplace_back(picture->Get<FishData>()->GetFishId(), index, picture);
  }
}

void FishController::CheckCatchFish(Handle<Object> catchFish) {
  const auto entry = std::ranges::find(data, catchFish->Get<FishData>()->GetFishId(), &FishDataPanel::GetId);
  isTrueFish = entry != data.end();
  if (!isTrueFish) return;
  entry->SetId(FishDataPanel::kMatched);
  Run(Tick(*entry));
}

Routine FishController::Tick(FishDataPanel entry) {
  co_await Seconds(3);
  entry.GetFish()->Destroy();
  indicatorTrueFish.Instantiate(findFish.at(entry.GetIndex()));
  Log::Info("counter: {}", ++counter);
  if (counter < kWanted) co_return;
  co_await Seconds(4);
  Finish();
}

void FishController::Finish() {
  const Scenes scene = SceneLoader::GetCurrentScene();
  if (scene == Scenes::mini_game9) SwitchTo(Scenes::Scene37_1);
  if (scene == Scenes::mini_game10_update) SwitchTo(Scenes::Scene39);
}

REGISTER_COMPONENT(FishController);
