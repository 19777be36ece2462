#pragma once

// Conversions to and from Bullet, for the sources of this folder only.

#include <LinearMath/btTransform.h>

#include "engine/core/geometry.h"

namespace gloop {

inline btVector3 to_bullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 from_bullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// `p` must not scale.
inline btTransform to_bullet(const Placement& p) {
  return btTransform({p.x.x, p.y.x, p.z.x, p.x.y, p.y.y, p.z.y, p.x.z, p.y.z, p.z.z},
                     to_bullet(p.origin));
}

}  // namespace gloop
