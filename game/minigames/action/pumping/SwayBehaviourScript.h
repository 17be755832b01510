#pragma once

#include <vector>

#include "engine/scene/Schema.h"

namespace Torvik {

/// Rocks its object through a list of angles, each reached in a random time, over and over.
class SwayBehaviourScript : public Component {
 public:
  static void Describe(Schema<SwayBehaviourScript>& schema);

  float minDelay = 1, maxDelay = 2;
  std::vector<float> swayPath;  ///< Degrees. Without any, the object keeps still.
  int pathLenght = 0;

 private:
  void OnStart() override;
  Routine Rock();
};

}  // namespace Torvik
