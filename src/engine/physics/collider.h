#pragma once

#include <optional>

#include "engine/core/component.h"

namespace gloop {

// A 3D shape in the object's local units. Two objects are told of a trigger contact when one of the
// colliders is a trigger and one of the objects has a Body.
class Collider : public Component {
 public:
  Vec3 centre;
  bool trigger = false;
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

// A 3D body. A kinematic one goes where its object is put.
class Body : public Component {
 public:
  bool kinematic = true;
  bool gravity = true;
  float mass = 1;
  float bounce = 0;
  Vec3 velocity;

  void add_impulse(Vec3 impulse) { velocity += impulse / mass; }
  // A force that acts for one physics step.
  void add_force(Vec3 force);
};

struct RayHit {
  Object object;
  Vec3 point;
  float distance = 0;
};

// The nearest 3D collider under a point of the view; at equal depth, the one drawn on top.
std::optional<RayHit> raycast(Vec2 view);
// The object of that hit, or an empty handle.
Object object_under(Vec2 view);
// Whether one of the object's colliders is under the point, covered or not.
bool is_under(const Object& object, Vec2 view);

}  // namespace gloop
