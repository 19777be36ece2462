#pragma once

#include "engine/core/geometry.h"

namespace gloop {

// A velocity too small to move anything becomes zero. Left to die away, it would end among the
// denormal floats, on which some processors work a hundred times slower.
inline Vec3 stilled(Vec3 velocity) { return velocity.dot(velocity) < 1e-14f ? Vec3{} : velocity; }

}  // namespace gloop
