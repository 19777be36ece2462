#pragma once

#include <memory>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"

class btConvexShape;

namespace gloop {

// A box or a capsule around `centre`, in local units. A sphere is the shortest capsule.
struct Form {
  bool round = false;
  Vec3 centre;
  Vec3 size;
  Axis axis = Axis::Y;  // the local axis along which `size.y` is measured

  bool operator==(const Form&) const = default;
};

// The space that a Form takes up in the world.
class Volume {
 public:
  void place(const Form& form, const Placement& placement);

  // Scaled to nothing in x or y: it meets nothing, and only this may be asked of it.
  bool collapsed() const { return collapsed_; }
  const Placement& frame() const { return frame_; }  // its centre and turn, without scale
  Vec3 half_size() const { return half_; }
  // The same shape until the size changes.
  const std::shared_ptr<btConvexShape>& shape() const;

  bool contains(Vec3 point) const;
  bool overlaps(const Volume& other) const {
    const Vec3 gap = frame_.origin - other.frame_.origin, reach = reach_ + other.reach_;
    return std::abs(gap.x) < reach.x && std::abs(gap.y) < reach.y && std::abs(gap.z) < reach.z &&
           overlaps_exactly(other);
  }
  // How far along the ray it is entered. A ray that begins inside does not hit.
  std::optional<float> hit(const Ray& ray) const;
  // At a point of its surface, pointing outwards.
  Vec3 normal_at(Vec3 point) const;

 private:
  bool overlaps_exactly(const Volume& other) const;
  Vec3 turned_back(Vec3 v) const { return {v.dot(frame_.x), v.dot(frame_.y), v.dot(frame_.z)}; }

  Placement frame_;
  Vec3 half_;
  Vec3 reach_;  // half the size of the upright box around it
  bool round_ = false;
  bool collapsed_ = true;
  mutable std::shared_ptr<btConvexShape> shape_;
};

}  // namespace gloop
