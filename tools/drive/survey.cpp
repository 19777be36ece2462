/*
 * Works out what shows and what can be pressed by mapping drawables, widgets and colliders to
 * rectangles in the view and clipping them to it. An absent rectangle stands for nothing there,
 * and it passes through the helpers so that callers need not test each part. For presses the
 * rectangle is only a first guess: points in it are tried against the real hit test until one
 * reaches the object. Nothing is stored about objects between calls, so an answer holds only until
 * the game changes.
 */
#include "drive/survey.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/picking.h"
#include "engine/physics/touch_area.h"
#include "engine/widgets/widget.h"

namespace gloop {
namespace {

using Area = std::optional<Rect>;

// An overlap without area becomes no value, so a result that has a value is never an empty
// rectangle.
Area cut(Area area, Rect window) {
  if (!area || area->intersect(window).empty()) return std::nullopt;
  return area->intersect(window);
}

// Stretches one rectangle to two opposite corners of the other, so the result also covers any gap
// between them.
Area join(Area a, Area b) {
  if (!a || !b) return a ? a : b;
  return a->including({b->left, b->bottom}).including({b->right, b->top});
}

// The cast also finds classes derived from T. The pointers still belong to the object and must not
// be kept beyond its components.
template <class T>
std::vector<const T*> running(const Object& object) {
  std::vector<const T*> found;
  for (const Component* component : object.components()) {
    const T* match = dynamic_cast<const T*>(component);
    if (match != nullptr && match->running()) found.push_back(match);
  }
  return found;
}

// A grid over the unit square around the origin, from the middle outwards.
std::vector<Vec2> probe_pattern() {
  // Steps of -5 to 5 divided by 11 reach 5/11, about 0.455, from the middle, so all 121 probes
  // stay inside the edges of a rectangle they are scaled to.
  constexpr int kReach = 5;
  std::vector<Vec2> probes;
  for (int y = kReach; y >= -kReach; --y) {
    for (int x = -kReach; x <= kReach; ++x) {
      probes.push_back(Vec2{static_cast<float>(x), static_cast<float>(y)} / (2 * kReach + 1));
    }
  }
  // Being stable, the sort keeps the order of the loops among equal distances: the middle comes
  // first, then the probe above it, left, right and below.
  std::ranges::stable_sort(probes, {}, &Vec2::length);
  return probes;
}

// Recordings keep thousandths of a unit, so only such points are tried.
float to_thousandths(float value) { return std::round(value * 1000) / 1000; }

}  // namespace

Area drawn_area(const Object& object) {
  Area area;
  for (const Drawable* drawable : running<Drawable>(object)) {
    if (const Area local = drawable->visible_area()) {
      area = join(area, cut(view_bounds(object, *local), kView));
    }
  }
  return area ? cut(area, unclipped_view(object)) : area;
}

Area drawn_area_with_children(const Object& object) {
  Area area = drawn_area(object);
  for (const Object& child : object.children()) {
    if (child.active()) area = join(area, drawn_area_with_children(child));
  }
  return area;
}

Area press_area(const Object& object) {
  Area area = cut(touch_area(object), kView);
  for (const Widget* widget : running<Widget>(object)) {
    area = join(area, cut(widget->touch_area(), kView));
  }
  return area;
}

// Widgets are asked first, so a widget hides any collider at the same point.
Object object_pressed_at(Vec2 point) {
  if (const Widget* widget = widget_under(point)) return widget->object();
  return press_target(point);
}

std::optional<Vec2> press_point(const Object& object) {
  static const std::vector<Vec2> probes = probe_pattern();
  const Area area = press_area(object);
  if (!area) return std::nullopt;
  for (const Vec2 probe : probes) {
    // The point is rounded before it is tested, so the one returned is the one that worked. Probes
    // scale with the sides: an area of 11 by 1 is tried in steps of 1 across and 1/11 up.
    const Vec2 point{to_thousandths(area->centre().x + probe.x * area->width()),
                     to_thousandths(area->centre().y + probe.y * area->height())};
    if (object_pressed_at(point) == object) return point;
  }
  // A target too thin or too covered for the grid gets one more point, which must pass the same
  // test since something else may lie on top.
  const std::optional<Vec2> sliver = touch_point(object);
  return sliver && object_pressed_at(*sliver) == object ? sliver : std::nullopt;
}

std::vector<Object> touchable_objects() {
  std::vector<Object> objects = active_objects();
  std::erase_if(objects, [](const Object& object) { return !press_point(object); });
  return objects;
}

Vec2 view_position(const Object& object) { return view_bounds(object, {}).centre(); }

Vec2 view_centre(const Object& object) {
  if (const Collider* collider = object.try_get<Collider>()) {
    return view_bounds(object, Rect::around(collider->centre.xy(), {})).centre();
  }
  for (const Drawable* drawable : running<Drawable>(object)) {
    if (const Area local = drawable->visible_area()) return view_bounds(object, *local).centre();
  }
  return view_position(object);
}

std::string path_of(const Object& object) {
  // Names are joined from the root down. Siblings of the same name get the same path, so it need
  // not identify one object.
  return (object.parent() ? path_of(object.parent()) + "/" : "") + object.name();
}

}  // namespace gloop
