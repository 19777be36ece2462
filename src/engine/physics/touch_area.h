#pragma once

#include <optional>

#include "engine/core/object.h"

namespace gloop {

// The rectangle of the view in which the object's colliders lie, if a press somewhere in it would
// now reach the object and do something.
std::optional<Rect> touch_area(const Object& object);

// A point at which it would: the middle of that rectangle, unless something covers it.
std::optional<Vec2> touch_point(const Object& object);

}  // namespace gloop
