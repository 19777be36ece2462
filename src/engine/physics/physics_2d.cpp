/*
 * Turns 2D colliders into figures in world units and answers point queries on them. A figure is
 * worked out afresh from the object's placement at each call, so it follows the object without
 * being told. One too thin for Box2D comes out without points, and the queries here take that as
 * nothing there.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>

#include "engine/core/roster.h"
#include "engine/physics/space_2d.h"

namespace gloop {
namespace {

// Box2D cannot work with anything smaller.
constexpr float kThinnest = 0.01f;

}  // namespace

bool Figure::contains(Vec2 point) const {
  if (points.empty() || kind == Kind::Line) return false;
  if (kind == Kind::Circle) return (point - points.front()).length() <= radius;
  bool inside = false;
  for (Vec2 a = points.back(); const Vec2 b : points) {
    // Counts the sides crossed by a line going right from the point; an odd number means inside.
    // Comparing with > at both ends counts a shared corner once and leaves out level sides, which
    // would divide by 0.
    if ((a.y > point.y) != (b.y > point.y) &&
        point.x < blend(a.x, b.x, (point.y - a.y) / (b.y - a.y))) {
      inside = !inside;
    }
    a = b;
  }
  return inside;
}

Rect Figure::bounds() const {
  if (points.empty()) return {};
  Rect box = Rect::around(points.front(), {});
  for (const Vec2 point : points) box = box.including(point);
  // The radius is 0 for figures other than circles, so this widens circles alone.
  return {box.left - radius, box.bottom - radius, box.right + radius, box.top + radius};
}

void Collider2D::on_enable() {
  // The roster serves presses and point queries, the space serves contacts; a collider must be in
  // both.
  Roster<FlatShape>::get().join(*this);
  Space2D::get().add(*this);
}

void Collider2D::on_disable() {
  Roster<FlatShape>::get().leave(*this);
  Space2D::get().remove(*this);
}

Figure BoxCollider2D::figure() const {
  const Placement placement = object().placement();
  const Vec2 middle = placement.point(centre).xy();
  const Vec2 x = placement.x.xy() * (size.x / 2), y = placement.y.xy() * (size.y / 2);
  const float area = 4 * std::abs(x.x * y.y - x.y * y.x);
  // Area divided by the longer side is the thickness, also when the box is skewed. A box of 2 by
  // 0.004 has area 0.008, below 0.01 * 2, and gives no figure.
  if (!(area > kThinnest * 2 * std::max(x.length(), y.length()))) return {};
  return {Figure::Kind::Polygon, {middle - x - y, middle + x - y, middle + x + y, middle - x + y}};
}

Figure CircleCollider2D::figure() const {
  const Placement placement = object().placement();
  // A circle stays round under uneven scale: the larger one sets its radius, the smaller one
  // decides whether it vanishes.
  const float x = placement.x.length() * radius, y = placement.y.length() * radius;
  if (!(std::min(x, y) > kThinnest / 2)) return {};
  return {Figure::Kind::Circle, {placement.point(centre).xy()}, std::max(x, y)};
}

Figure EdgeCollider2D::figure() const {
  const Placement placement = object().placement();
  Figure line{Figure::Kind::Line};
  for (const Vec2 local : points) {
    const Vec2 point = placement.point(centre + local).xy();
    // Measured from the last point kept, so a run of tiny steps still adds up to a side.
    if (line.points.empty() || (point - line.points.back()).length() > kThinnest) {
      line.points.push_back(point);
    }
  }
  return line.points.size() > 1 ? line : Figure{};
}

void Body2D::add_force(Vec2 force) { add_impulse(force * kPhysicsStep); }
void Body2D::on_enable() { Space2D::get().add(*this); }
void Body2D::on_disable() { Space2D::get().remove(*this); }

std::vector<Object> overlap_point(Vec2 point) {
  std::vector<Object> found;
  Roster<FlatShape>::get().for_each([&](const FlatShape& shape) {
    // An object with several shapes at the point is listed once.
    if (shape.contains(point) && std::ranges::count(found, shape.owner()) == 0) {
      found.push_back(shape.owner());
    }
  });
  return found;
}

}  // namespace gloop
