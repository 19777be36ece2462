#pragma once

#include "engine/core/object.h"

namespace gloop {

// Whether one of the object's running components takes presses.
bool is_pressable(const Object& object);

// The part of the view that the ClipAreas above the object leave to it.
Rect unclipped_view(const Object& object, Rect view = kView);

// The object on which a finger at this point of the view lands, of 3D and 2D colliders alike. At
// equal depth a pressable one comes first, so that a drop zone never hides what lies in it.
Object press_target(Vec2 view);

}  // namespace gloop
