/*
 * Finds where in the view an object can be pressed. collider_area() draws a rectangle around the
 * object's colliders, and uncovered_point() probes it for a place where the press reaches the
 * object and no widget lies above. Both public functions need the two to succeed, and differ only
 * in which result they return.
 */
#include "engine/physics/touch_area.h"

#include "engine/core/roster.h"
#include "engine/draw/camera.h"
#include "engine/physics/flat_shape.h"
#include "engine/physics/picking.h"
#include "engine/physics/space_3d.h"
#include "engine/widgets/widget.h"

namespace gloop {
namespace {

// Where an area is probed, as shares of its width and of its height; the middle first.
constexpr float kProbes[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};

// The part of the view around the object's colliders, if it takes presses.
std::optional<Rect> collider_area(const Object& object) {
  if (!object.active() || !is_pressable(object)) return std::nullopt;
  // Points of an object on a canvas are used as they are, without the camera.
  const Camera* eye = object.on_canvas() ? nullptr : try_camera();
  std::optional<Rect> area;
  const auto include = [&](Vec3 point) {
    const Vec3 p = eye ? eye->to_view(point) : point;
    area = area ? area->including(p) : Rect{p.x, p.y, p.x, p.y};
  };

  for (const auto& solid : Space3D::get().solids()) {
    if (solid->object != object || solid->volume.collapsed()) continue;
    const Vec3 half = solid->volume.half_size();
    // All eight corners count, since a turned box may reach furthest with any of them.
    for (const float x : {-half.x, half.x}) {
      for (const float y : {-half.y, half.y}) {
        for (const float z : {-half.z, half.z}) include(solid->volume.frame().point({x, y, z}));
      }
    }
  }
  Roster<FlatShape>::get().for_each([&](const FlatShape& shape) {
    if (shape.owner() != object) return;
    const Rect bounds = shape.bounds();
    include({bounds.left, bounds.bottom, object.position().z});
    include({bounds.right, bounds.top, object.position().z});
  });

  // What lies outside the visible part is cut off first, so no probe is spent there.
  if (area) area = area->intersect(unclipped_view(object));
  return area && !area->empty() ? area : std::nullopt;
}

std::optional<Vec2> uncovered_point(const Object& object, Rect area) {
  // At most 49 probes, row by row from the middle. In an area from (0, 0) to (10, 10) they begin
  // with (5, 5), (3.5, 5) and (6.5, 5).
  for (const float up : kProbes) {
    for (const float across : kProbes) {
      const Vec2 point{blend(area.left, area.right, across), blend(area.bottom, area.top, up)};
      if (press_target(point) == object && widget_under(point) == nullptr) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Rect> touch_area(const Object& object) {
  const std::optional<Rect> area = collider_area(object);
  return area && uncovered_point(object, *area) ? area : std::nullopt;
}

std::optional<Vec2> touch_point(const Object& object) {
  const std::optional<Rect> area = collider_area(object);
  return area ? uncovered_point(object, *area) : std::nullopt;
}

}  // namespace gloop
