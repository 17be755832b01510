#pragma once

#include <vector>

#include "game/minigames/action/fishing/FishDataPanel.h"
#include "game/minigames/action/fishing/FishPool.h"

/// Fills the sea with fish, shows the three that the whale wants, and ends the game when they have been caught.
class FishController : public FishPool {
 public:
  static void Describe(Schema<FishController>& schema);

  /// Judges a catch. A wanted one is ticked off a little later, as the whale swallows it.
  void CheckCatchFish(Handle<Object> catchFish);
  /// The verdict on the last catch.
  bool GetIsTrueFish() const { return isTrueFish; }
  const std::vector<FishDataPanel>& Panel() const { return data; }

 private:
  void OnStart() override;

  void SelectionFindFish();
  Routine Tick(FishDataPanel entry);
  static void Finish();

  std::vector<Handle<Object>> findFish;
  Template indicatorTrueFish;

  std::vector<FishDataPanel> data;
  bool isTrueFish = false;
  int counter = 0;
};
