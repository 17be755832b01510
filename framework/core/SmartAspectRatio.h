#pragma once

#include "engine/scene/Object.h"

/// Zooms its camera once, so that a screen of another shape shows about the width for which the scene was made.
class SmartAspectRatio : public Component {
 public:
  struct Aspect {
    static void Describe(Schema<Aspect>& schema);

    int x = 1, y = 1;
    float type = 0;  ///< How much of the difference in width is made up for: 0 none, 1 half, 2 all.
  };

  static void Describe(Schema<SmartAspectRatio>& schema);

  static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

  int defaultAspectX = 16, defaultAspectY = 9;
  /// The first that is no wider than the screen counts.
  std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                              {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

 private:
  void OnCreate() override;
};
