#pragma once

#include <optional>

#include "engine/core/component.h"

namespace gloop {

// A 3D shape in the object's local units. Two objects are told of a trigger contact when one of the
// colliders is a trigger and one of the objects, or an ancestor, has a Body. A contact that ends
// because a collider is switched off or gone has no exit.
class Collider : public Component {
 public:
  Vec3 centre;
  bool trigger = false;

  void on_enable() override;
  void on_disable() override;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 box_size = {1, 1, 1}, Vec3 box_centre = {}) : size(box_size) {
    centre = box_centre;
  }
  Vec3 size;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float sphere_radius = 0.5f) : radius(sphere_radius) {}
  float radius;
};

enum class Axis { X, Y, Z };

// `height` runs along `axis`, and includes the two round ends.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float capsule_radius = 0.5f, float capsule_height = 2)
      : radius(capsule_radius), height(capsule_height) {}
  float radius;
  float height;
  Axis axis = Axis::Y;
};

inline constexpr float kGravity = 9.81f;

// A 3D body. A kinematic one goes where its object is put. Any other moves its object, and is
// stopped by colliders that are not triggers. It turns about z only, since pictures are flat.
class Body : public Component {
 public:
  bool kinematic = true;
  bool gravity = true;
  float mass = 1;
  float bounce = 0;  // the share of its speed that it keeps in a collision
  bool fixed_rotation = false;
  Vec3 velocity;

  void add_impulse(Vec3 impulse) { velocity += impulse / mass; }
  // A force that acts for one physics step.
  void add_force(Vec3 force);

  void on_enable() override;
  void on_disable() override;
};

struct RayHit {
  Object object;
  Vec3 point;
  float distance = 0;
  Vec3 normal;  // of the surface there, pointing outwards
};

// The nearest 3D collider under a point of the view; at equal depth, the one drawn on top.
std::optional<RayHit> raycast(Vec2 view);
// The object of that hit, or an empty handle.
Object object_under(Vec2 view);
// Whether one of the object's colliders is under the point, covered or not.
bool is_under(const Object& object, Vec2 view);
// An object other than `ignored` with a 3D collider around a point of the world, if there is one.
Object collider_at(Vec3 point, const Object& ignored = {});

}  // namespace gloop
