/*
 * Turns angles into quaternions so that rotations can be blended or compared as whole turns,
 * whatever angles describe them.
 */
#include "game/toolkit/scenekit/Rotations.h"

#include <glm/gtc/quaternion.hpp>

namespace {

glm::quat Quaternion(Vec3 angles) {
  const Affine rotation = Affine::Rotation(angles);
  return glm::quat_cast(glm::mat3(rotation.x, rotation.y, rotation.z));
}

}  // namespace

Vec3 MixRotations(Vec3 from, Vec3 to, float share) {
  if (share >= 1) return to;
  const glm::quat start = Quaternion(from);
  const glm::quat end = Quaternion(to);
  // A quaternion and its negative are the same rotation, so flipping one here keeps the blend off
  // the longer arc.
  const glm::quat nearerEnd = glm::dot(start, end) < 0 ? -end : end;
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(start * (1 - share) + nearerEnd * share));
  return Affine{axes[0], axes[1], axes[2], Vec3(0)}.Angles();
}

bool SameRotation(Vec3 a, Vec3 b) { return std::abs(glm::dot(Quaternion(a), Quaternion(b))) > 0.999999F; }
