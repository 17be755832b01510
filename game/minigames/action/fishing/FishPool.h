#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/minigames/action/fishing/Fish.h"

/// Fills the sea with fish copied from templates, with a share of them of the wanted colour.
class FishPool : public Component {
 public:
  static void Describe(Schema<FishPool>& schema);

  int CountWanted() const;

 protected:
  void OnStart() override { InitPool(); }

  FishData::FishColor fishColor = FishData::FishColor::red;
  Fish::School poolFish;

 private:
  void InitPool();
  /// Throws a `DataError` if there is none.
  std::vector<Template> WantedTemplates() const;
  void AddToPool(const Template& kind);

  int fishCount = 15;
  float _percentOfNeedFish = 0;
  std::vector<Template> fish;
  float fishDelay = 1;
};
