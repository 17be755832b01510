/*
 * Takes three fish of the wanted colour from the filled pool and shows a still copy of each on the
 * panel. A catch is matched to the panel by fish id, which settles the verdict at once, while the
 * ticking off follows in a routine. The third tick leads to the next scene.
 */
#include "game/minigames/action/fishing/FishController.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "framework/scenes/SceneLoader.h"
#include "game/story/steps/Steps.h"

namespace {

constexpr int kWanted = 3;

}  // namespace

void FishController::Describe(Schema<FishController>& schema) {
  schema.Extends<FishPool>()
      .Field("findFish", &FishController::findFish)
      .Field("indicatorTrueFish", &FishController::indicatorTrueFish);
}

void FishController::OnStart() {
  FishPool::OnStart();
  SelectionFindFish();
}

void FishController::SelectionFindFish() {
  for (const std::unique_ptr<Fish>& swimmer : poolFish) {
    // The number of entries so far is also the next slot in findFish, which needs at least kWanted
    // places.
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
  // The id is blanked at once, so that with two entries of kind 7 a second catch of that kind
  // ticks off the other one.
  entry->SetId(FishDataPanel::kMatched);
  Run(Tick(*entry));
}

Routine FishController::Tick(FishDataPanel entry) {
  co_await Seconds(3);
  entry.GetFish()->Destroy();
  indicatorTrueFish.Instantiate(findFish.at(entry.GetIndex()));
  // Counted at the tick and not at the catch, so the scene changes about seven seconds after the
  // third match.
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
