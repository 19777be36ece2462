#pragma once

#include <string>

#include "routes/support/target.h"

// How a child judges what is before it. Each gives an empty handle if there is no such object.

namespace gloop {

// The first match that shows something, itself or below it.
Object first_seen(const Thing& thing);
// The first match that a press reaches and that shows, or lies on its parent's picture.
Object first_touchable(const Thing& thing);

std::string why_untouchable(const Thing& thing);
// One line for each object that a press now reaches.
std::string list_touchables();

}  // namespace gloop
