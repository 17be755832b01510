/*
 * Starts one looping tween for each cloud and leaves the rest to the tween library, so nothing
 * runs here from frame to frame.
 */
#include "engine/tween/Motions.h"

/// Lets each cloud drift left to the edge of the sky, again and again.
class BackGroundControllerMG9 : public Component {
 public:
  static void Describe(Schema<BackGroundControllerMG9>& schema) {
    schema.Field("clouds", &BackGroundControllerMG9::clouds)
        .Field("leftSkyLimit", &BackGroundControllerMG9::leftSkyLimit)
        .Field("deltaDelay", &BackGroundControllerMG9::deltaDelay);
  }

 private:
  void OnStart() override { MoveClouds(); }

  void MoveClouds() const {
    for (const Handle<Object>& cloud : clouds) {
      // The time follows from the distance, so clouds drift at one speed wherever they start: from
      // x = 5 to -35 at 1 unit a second takes 40 seconds. deltaDelay must be above zero.
      const float seconds = CheckDistance(leftSkyLimit, cloud->position().x) / deltaDelay;
      MoveX(cloud, leftSkyLimit, seconds).Eased(Ease::Linear).Looped();
    }
  }

  static float CheckDistance(float from, float to) { return std::abs(from - to); }

  std::vector<Handle<Object>> clouds;
  float leftSkyLimit = -35;
  float deltaDelay = 1;  ///< Units a second.
};

REGISTER_COMPONENT(BackGroundControllerMG9);
