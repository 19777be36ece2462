#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/flat_shape.h"

namespace gloop {

// A 2D shape, in world units.
struct Figure {
  enum class Kind { Circle, Polygon, Line };

  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;  // a circle's centre, or the corners; none if it is scaled to nothing
  float radius = 0;

  bool contains(Vec2 point) const;
  Rect bounds() const;
};

// A 2D shape in the object's local units. It meets only other 2D colliders and soft bodies, under
// the rules and through the callbacks of 3D colliders, and takes presses as they do.
class Collider2D : public Component, public FlatShape {
 public:
  Vec2 centre;
  bool trigger = false;

  virtual Figure figure() const = 0;

  const Object& owner() const override { return object(); }
  bool contains(Vec2 point) const override { return figure().contains(point); }
  Rect bounds() const override { return figure().bounds(); }
  void on_enable() override;
  void on_disable() override;
};

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 box_size = {1, 1}, Vec2 box_centre = {}) : size(box_size) {
    centre = box_centre;
  }
  Vec2 size;

  Figure figure() const override;
};

class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float circle_radius = 0.5f, Vec2 circle_centre = {})
      : radius(circle_radius) {
    centre = circle_centre;
  }
  float radius;

  Figure figure() const override;
};

// A thin line through the points, solid from both sides. It has no inside, so it takes no presses.
class EdgeCollider2D : public Collider2D {
 public:
  explicit EdgeCollider2D(std::vector<Vec2> line = {}) : points(std::move(line)) {}
  std::vector<Vec2> points;

  Figure figure() const override;
};

// Moves its object, with the 2D colliders at and below it. Writing the object's position or angle
// puts the body there.
class Body2D : public Component {
 public:
  enum class Kind {
    Static,     // stays where it is put
    Kinematic,  // goes at its velocity, and nothing stops it
    Dynamic,    // falls, and is stopped by colliders that are not triggers
  };
  explicit Body2D(Kind body_kind = Kind::Dynamic) : kind(body_kind) {}

  Kind kind;
  Vec2 velocity;
  float spin = 0;  // degrees a second, counter-clockwise
  float gravity_scale = 1;
  float mass = 1;
  float bounce = 0;  // the share of its speed that it keeps in a collision
  float friction = 0.4f;
  bool fixed_rotation = false;

  void add_impulse(Vec2 impulse) { velocity += impulse / mass; }
  // A force that acts for one physics step.
  void add_force(Vec2 force);
  // Goes there in the next physics step, pushing dynamic bodies out of its way.
  void move_position(Vec2 position) { destination_ = position; }

  void on_enable() override;
  void on_disable() override;

 private:
  friend class Rig;
  std::optional<Vec2> destination_;
};

// The objects that have a 2D collider or a soft body around a point of the world.
std::vector<Object> overlap_point(Vec2 point);

}  // namespace gloop
