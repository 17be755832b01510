#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/minigames/action/fishing/Fish.h"
#include "game/minigames/action/fishing/FishDataPanel.h"

/// Fills the sea with fish, shows the three that the whale wants, and ends the game when they have been caught.
class FishController : public Component {
 public:
  static void Describe(Schema<FishController>& schema);

  /// Judges a catch. A wanted one is ticked off a little later, as the whale swallows it.
  void CheckCatchFish(Handle<Object> catchFish);
  /// The verdict on the last catch.
  bool GetIsTrueFish() const { return isTrueFish; }
  const std::vector<FishDataPanel>& Panel() const { return data; }

 private:
  void OnStart() override;

  void InitPool();
  /// Throws a `DataError` if there is none.
  std::vector<Template> WantedTemplates() const;
  void AddToPool(const Template& kind);
  int CountWanted() const;
  void SelectionFindFish();
  Routine Tick(FishDataPanel entry);
  static void Finish();

  FishData::FishColor fishColor = FishData::FishColor::red;
  int fishCount = 15;
  float _percentOfNeedFish = 0;
  std::vector<Template> fish;
  std::vector<Handle<Object>> findFish;
  Template indicatorTrueFish;
  float fishDelay = 1;

  Fish::School poolFish;
  std::vector<FishDataPanel> data;
  bool isTrueFish = false;
  int counter = 0;
};
