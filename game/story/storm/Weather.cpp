/*
 * Holds two steps for the storm scenes: an endless path for the clouds and a switch for waves
 * picked by number.
 */
#include "game/story/storm/Weather.h"

#include <array>

Routine CloudMove(Handle<Object> clouds) {
  // The middle point stands in the path twice, so the clouds dip through it both ways; a full
  // round takes 4 x 10 = 40 seconds.
  constexpr std::array<Vec3, 4> kCloudPath{{{-1.28F, 5.6F, 0}, {0, 5, 0}, {1.28F, 5.6F, 0}, {0, 5, 0}}};
  constexpr float kLeg = 10;
  while (true) {
    for (const Vec3& point : kCloudPath) {
      Move(clouds, point, kLeg).Eased(Ease::Linear);
      co_await Seconds(kLeg);
    }
  }
}

void SetCalmWaves(const std::vector<Handle<Object>>& calmWaves, std::initializer_list<int> waves, bool active) {
  // A number outside the list makes at() throw.
  for (const int wave : waves) calmWaves.at(wave)->SetActive(active);
}
