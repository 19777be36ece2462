#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

// What a player can see and touch at this moment. Points and rectangles are in view units.

namespace gloop {

// The part of the view in which the object itself shows something.
std::optional<Rect> drawn_area(const Object& object);
// The same for the object together with all that is below it.
std::optional<Rect> drawn_area_with_children(const Object& object);

// The rectangle of the object's widgets and colliders, if a press in it would now do something.
std::optional<Rect> press_area(const Object& object);
// The widget or collider that a press at the point would land on, or an empty handle.
Object object_pressed_at(Vec2 point);
// The point nearest the middle of press_area() at which a press reaches the object.
std::optional<Vec2> press_point(const Object& object);
// The objects that have a press_point(), in hierarchy order.
std::vector<Object> touchable_objects();

// Where the object's pivot shows.
Vec2 view_position(const Object& object);
// The middle of its collider, else of its picture, else its pivot.
Vec2 view_centre(const Object& object);

// "Panel/Buttons/Next"
std::string path_of(const Object& object);

}  // namespace gloop
