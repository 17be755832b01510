#pragma once

#include "engine/ui/Image.h"
#include "game/minigames/kitchen/stirring/StirringTool.h"

/// The ladle: it is first brought into the pot, by a tap or a drag, and then colours the soup lap by lap.
class Ladle : public StirringTool, public OverlapListener {
 public:
  Ladle() { SetPrompts(64, 65, 66); }
  static void Describe(Schema<Ladle>& schema);

  void Activated(bool complexityGame);

 private:
  int Laps() const override { return countsTab; }
  /// In the pot too, where the finger still goes to it.
  bool Glows() const override { return true; }
  void OnTapped() override;
  void OnOverlap(Collider& other) override;
  Routine GoIntoPot();
  void OnStep(int waypoint) override;
  void OnLapDone() override;
  void Finish() override;

  int countsTab = 1;
  std::vector<Color> colorWater;  ///< What the soup turns to in each lap.
  Handle<Graphic> waterRender;
  float speadColorSet = 0.3F;
  Handle<Object> pointToBowler, pointFinish;
  float timeMove = 1;
  Handle<Animator> foodInBowlerAnim;
  std::string soundFxMoveBowl, soundFxLadle;
  Handle<Object> sliderHolder;
  Handle<Image> imageFiller;

  bool repeat = true;
};
