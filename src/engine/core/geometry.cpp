/*
 * Builds affine maps from a position, angles and a scale and reads points and angles back out of
 * them; angles() undoes the very turn order that of() applies, about_y * about_x * turn, so the
 * two must change together.
 */
#include "engine/core/geometry.h"

namespace gloop {

Placement Placement::of(Vec3 position, Vec3 angles, Vec3 scale) {
  Placement turn;
  if (angles.z != 0) {
    const Vec2 z = direction(angles.z);
    turn = {{z.x, z.y, 0}, {-z.y, z.x, 0}, {0, 0, 1}, {}};
  }
  if (angles.x != 0 || angles.y != 0) {
    const Vec2 x = direction(angles.x);
    const Vec2 y = direction(angles.y);
    const Placement about_x{{1, 0, 0}, {0, x.x, x.y}, {0, -x.y, x.x}, {}};
    const Placement about_y{{y.x, 0, -y.y}, {0, 1, 0}, {y.y, 0, y.x}, {}};
    turn = about_y * about_x * turn;
  }
  return {turn.x * scale.x, turn.y * scale.y, turn.z * (scale.z == 0 ? 1 : scale.z), position};
}

// Solves for the point by Cramer's rule while the axes span a volume. Otherwise each axis is
// projected on alone, which is exact if the axes that are left are perpendicular: with y = (0, 2,
// 0) and d = (0, 6, 0), along() gives 12 / 4 = 3, and an axis of near zero length gives the
// fallback.
Vec3 Placement::local_point(Vec3 p, Vec3 fallback) const {
  constexpr float kCollapsed = 1e-10f;
  const Vec3 d = p - origin;
  const float volume = x.dot(y.cross(z));
  if (std::abs(volume) > kCollapsed) {
    return Vec3{d.dot(y.cross(z)), d.dot(z.cross(x)), d.dot(x.cross(y))} / volume;
  }
  const auto along = [d](Vec3 axis, float otherwise) {
    return axis.dot(axis) > kCollapsed ? d.dot(axis) / axis.dot(axis) : otherwise;
  };
  return {along(x, fallback.x), along(y, fallback.y), along(z, fallback.z)};
}

Rect Placement::bounds(Rect local) const {
  const Vec3 corner = point({local.left, local.bottom});
  return Rect{corner.x, corner.y, corner.x, corner.y}
      .including(point({local.right, local.bottom}))
      .including(point({local.left, local.top}))
      .including(point({local.right, local.top}));
}

Vec3 Placement::angles() const {
  const float pitch = degrees(std::asin(std::clamp(-z.y, -1.0f, 1.0f)));
  // Looking straight up or down, the turns about y and z are one and the same.
  if (std::abs(z.y) > 0.99999f) return {pitch, degrees(std::atan2(-x.z, x.x)), 0};
  return {pitch, degrees(std::atan2(z.x, z.z)), degrees(std::atan2(x.y, y.y))};
}

}  // namespace gloop
