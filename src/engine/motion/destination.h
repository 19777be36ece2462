#pragma once

#include "engine/core/object.h"

namespace gloop {

// The world position at which the moves that are under way, its own and its ancestors', will leave
// the object. Those that loop, are paused or still wait out their delay do not count.
Vec3 destination(const Object& object);

}  // namespace gloop
