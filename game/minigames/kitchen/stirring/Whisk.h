#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/kitchen/stirring/StirringTool.h"

/// The whisk, which stands in its bowl from the start and beats one mix each time that it is activated.
class Whisk : public StirringTool {
 public:
  Whisk();
  static void Describe(Schema<Whisk>& schema);

  void Activated(bool complexityGame);

 private:
  struct Mix {
    static void Describe(Schema<Mix>& schema);

    int countsTab = 1;                                  ///< Laps.
    Handle<SpriteRenderer> spritesMixOn;                ///< The mass,
    std::vector<Handle<SpriteRenderer>> spritesMixOff;  ///< which takes the place of these ingredients
    std::vector<SpriteRef> spritesMixingDough;          ///< and goes through these frames.
  };

  const Mix& mix() const { return mixes.at(indexMix); }
  bool Begun() const override { return false; }
  int Laps() const override { return mix().countsTab; }
  void OnTapped() override;
  void OnSwipeBegun() override;
  void OnReached(int waypoint) override;
  void Finish() override;

  std::vector<Mix> mixes;
  std::vector<int> indexToNextFrame;  ///< The waypoints at which the dough changes.
  int pointToUP = -1, pointToDown = -1;
  int upSortingOrder = 0, downSortingOrder = 0;
  std::string tagObjects = "miniGame4/bowlFlour";
  std::string moveFx;

  int indexMix = 0;
  int minixingIndex = 0;
  bool firstTap = true;
};
