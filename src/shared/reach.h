#pragma once

#include "engine/engine.h"

namespace gloop {

// Whether the middle of a dropped thing is at the edge of the view or under a button, where a child
// could not pick it up again, or would leave the scene by trying.
bool out_of_reach(const Object& thing);

}  // namespace gloop
