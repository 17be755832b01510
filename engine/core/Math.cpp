#include "engine/core/Math.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace {

/// Cosine and sine.
Vec2 OnCircle(float degrees) {
  const float angle = WrapDegrees(degrees);
  if (angle == 0) return {1, 0};
  if (angle == 90) return {0, 1};
  if (angle == 180) return {-1, 0};
  if (angle == 270) return {0, -1};
  return {std::cos(Radians(angle)), std::sin(Radians(angle))};
}

/// Rounds away the noise of a round trip, so that scripts can compare an angle with 0 or 180.
float TidyAngle(float radians) { return WrapDegrees(std::round(Degrees(radians) * 1000) / 1000); }

}  // namespace

Affine Affine::Rotation(Vec3 degrees) {
  const Vec2 z = OnCircle(degrees.z);
  Affine aboutZ{.x = {z.x, z.y, 0}, .y = {-z.y, z.x, 0}};
  if (degrees.x == 0 && degrees.y == 0) return aboutZ;
  const Vec2 x = OnCircle(degrees.x);
  const Vec2 y = OnCircle(degrees.y);
  const Affine aboutX{.y = {0, x.x, x.y}, .z = {0, -x.y, x.x}};
  const Affine aboutY{.x = {y.x, 0, -y.y}, .z = {y.y, 0, y.x}};
  return aboutY * aboutX * aboutZ;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.size();
  return Rect::Around(Point(rect.centre()), glm::abs(Vec2(x)) * size.x + glm::abs(Vec2(y)) * size.y);
}

Affine Affine::Inverse() const {
  // Flat things are often scaled to zero depth, which must not cost them their inverse in the plane.
  const glm::mat3 linear(x, y, z == Vec3(0) ? Vec3(0, 0, 1) : z);
  const glm::mat3 inverse = glm::determinant(linear) == 0 ? glm::mat3(0) : glm::inverse(linear);
  return {inverse[0], inverse[1], inverse[2], inverse * -origin};
}

Vec3 Affine::Angles() const {
  const float pitch = std::asin(std::clamp(-z.y, -1.F, 1.F));
  const bool locked = std::abs(z.y) > 0.999999F;
  if (locked) return {TidyAngle(pitch), TidyAngle(std::atan2(-x.z, x.x)), 0};
  return {TidyAngle(pitch), TidyAngle(std::atan2(z.x, z.z)), TidyAngle(std::atan2(x.y, y.y))};
}
