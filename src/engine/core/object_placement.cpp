// The members of Object that place it.

#include <utility>

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace gloop {
namespace {

bool is_flat(Vec3 angles) { return angles.x == 0 && angles.y == 0; }

Placement turn_of(Vec3 angles) { return Placement::of({}, angles); }

// Swapping rows and columns inverts a pure turn, because its axes are perpendicular and of unit
// length. This would not hold for a placement that also scales.
Placement inverse_turn_of(Vec3 angles) {
  const Placement t = turn_of(angles);
  return {{t.x.x, t.y.x, t.z.x}, {t.x.y, t.y.y, t.z.y}, {t.x.z, t.y.z, t.z.z}, {}};
}

// Works down from the root by recursion. Turns about z alone simply add up and are not wrapped, so
// 200 under 200 gives 400; tilted ones are multiplied as placements and read back as angles.
Vec3 world_rotation(const Node* node) {
  if (node == nullptr) return {};
  const Vec3 above = world_rotation(node->parent);
  const Vec3 own = node->local.rotation;
  if (above == Vec3{} || (is_flat(above) && is_flat(own))) return above + own;
  return (turn_of(above) * turn_of(own)).angles();
}

// The written mark is set before the comparison, so that take_written() also reports a write of
// the same value, while note_moved() runs just for a real change.
void write(Node& node, Vec3 Transform::*field, Vec3 value) {
  node.written = true;
  if (node.local.*field == value) return;
  node.local.*field = value;
  node.note_moved();
}

}  // namespace

Placement Object::placement() const { return node().placement(); }

Vec3 Object::position() const { return node().placement().origin; }
Vec3 Object::local_position() const { return node().local.position; }
Vec3 Object::rotation() const { return world_rotation(&node()); }
Vec3 Object::local_rotation() const { return node().local.rotation; }
Vec3 Object::scale() const { return node().local.scale; }

void Object::set_local_position(Vec3 position) const {
  write(node(), &Transform::position, position);
}
void Object::set_local_rotation(Vec3 angles) const { write(node(), &Transform::rotation, angles); }
void Object::set_scale(Vec3 scale) const { write(node(), &Transform::scale, scale); }

void Object::set_position(Vec3 position) const {
  Node* parent = node().parent;
  set_local_position(parent != nullptr ? parent->placement().local_point(position, local_position())
                                       : position);
}

// Undoes world_rotation(): under a parent at 30, a wanted 90 is stored as 60. In the tilted case
// the inverse of the parent's turn has to stand on the left, as turns do not commute.
void Object::set_rotation(Vec3 angles) const {
  const Vec3 above = world_rotation(node().parent);
  const bool simple = above == Vec3{} || (is_flat(above) && is_flat(angles));
  set_local_rotation(simple ? angles - above : (inverse_turn_of(above) * turn_of(angles)).angles());
}

void Object::turn(float angle) const { set_local_rotation(local_rotation() + Vec3{0, 0, angle}); }

// Multiplies the scales axis by axis up to the root and ignores how the ancestors are turned. A z
// scale of 0 above is skipped, whereas 0 in x or y does flatten the result.
Vec3 Object::world_scale() const {
  Vec3 size = scale();
  for (const Node* above = node().parent; above != nullptr; above = above->parent) {
    const Vec3 factor = above->local.scale;
    size = {size.x * factor.x, size.y * factor.y, factor.z == 0 ? size.z : size.z * factor.z};
  }
  return size;
}

// The world values are read before attach_to(), since the same local values mean another place
// under the new parent.
void Object::set_parent(const Object& parent) const {
  const Vec3 place = position();
  const Vec3 angles = rotation();
  const Vec3 size = world_scale();
  attach_to(parent);
  set_position(place);
  set_rotation(angles);

  const Vec3 unit = parent ? parent.world_scale() : Vec3{1, 1, 1};
  // A world size of 3 under a parent of size 2 becomes a local 1.5. Under a parent flattened to
  // almost nothing the world size is stored undivided, which avoids a division by zero.
  const auto part = [](float whole, float of) { return std::abs(of) > 1e-6f ? whole / of : whole; };
  set_scale({part(size.x, unit.x), part(size.y, unit.y), part(size.z, unit.z)});
}

bool Object::take_written() const { return std::exchange(node().written, false); }

// Compares local values alone, so a move of the parent does not count, nor does a value that was
// changed and set back between two calls.
bool Object::take_changed() const {
  Node& own = node();
  return std::exchange(own.last_tested, own.local) != own.local;
}

}  // namespace gloop
