/*
 * Judges objects by what is drawn and by where a press lands. shows_at() holds the rule for what
 * counts as visible at a press point, which first_touchable() searches by and list_touchables()
 * reports. why_untouchable() puts the reason for a failed search into words.
 */
#include "routes/support/sight.h"

#include <fmt/format.h>

#include "drive/survey.h"
#include "engine/core/component.h"

namespace gloop {
namespace {

bool shows_at(const Object& object, Vec2 point) {
  if (drawn_area_with_children(object)) return true;
  // Only the direct parent's own picture counts, not what its other children draw.
  const auto parents_picture = object.parent() ? drawn_area(object.parent()) : std::nullopt;
  return parents_picture && parents_picture->contains(point);
}

std::string list_components(const Object& object) {
  std::string names = " its components:";
  for (const Component* component : object.components()) {
    names += fmt::format(" {}{}", component->class_name(), component->running() ? "" : "(off)");
  }
  return names;
}

}  // namespace

Object first_seen(const Thing& thing) {
  for (const Object& object : thing.matches()) {
    if (drawn_area_with_children(object)) return object;
  }
  return {};
}

Object first_touchable(const Thing& thing) {
  for (const Object& object : thing.matches()) {
    const auto point = press_point(object);
    if (point && shows_at(object, *point)) return object;
  }
  return {};
}

std::string why_untouchable(const Thing& thing) {
  const std::vector<Object> objects = thing.matches();
  if (objects.empty()) return "there is no such active object";
  const Object& object = objects.front();
  // The tests run from one cause to the next, for the first match alone. A press point here leaves
  // drawing as the only obstacle.
  if (press_point(object)) return "nothing of it is drawn (tap_at and press take bare places)";
  const Vec2 centre = view_centre(object);
  if (!kView.contains(centre)) {
    return fmt::format("it is out of view, at ({:.2f}, {:.2f})", centre.x, centre.y);
  }
  if (const Object cover = object_pressed_at(centre); cover && cover != object) {
    return "a press on it lands on " + path_of(cover) + ";" + list_components(object);
  }
  return "it takes no press, or is scrolled away;" + list_components(object);
}

std::string list_touchables() {
  std::string lines;
  for (const Object& object : touchable_objects()) {
    // value() throws without a press point, so touchable_objects() must list only objects that
    // have one.
    const Vec2 point = press_point(object).value();
    lines += fmt::format("    {} at ({:.2f}, {:.2f}){}\n", path_of(object), point.x, point.y,
                         shows_at(object, point) ? "" : ", not drawn");
  }
  return lines.empty() ? "    nothing\n" : lines;
}

}  // namespace gloop
