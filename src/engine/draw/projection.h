#pragma once

#include "engine/core/geometry.h"

namespace gloop {

class Camera;

// A point as a GPU takes it: x / w and y / w run from -1 to 1 across the view, z / w from near to
// far.
struct ClipPoint {
  float x = 0, y = 0, z = 0, w = 1;

  bool operator==(const ClipPoint&) const = default;
  // Only for a point in front of the camera, where w > 0.
  Vec2 in_view() const { return {x / w * kView.right, y / w * kView.top}; }
};

// A camera's view, frozen for one picture so that it is cheap to apply to many vertices.
class Projection {
 public:
  // That of a canvas: view units as they are.
  Projection() = default;
  explicit Projection(const Camera& camera);

  float depth(Vec3 point) const { return (point - eye_).dot(forward_); }

  ClipPoint operator()(Vec3 point) const {
    const Vec3 offset = point - eye_;
    const float x = offset.dot(across_), y = offset.dot(up_), z = offset.dot(forward_);
    return perspective_ ? ClipPoint{x, y, z - 2 * kNearest, z} : ClipPoint{x, y, z / kReach, 1};
  }

 private:
  static constexpr float kNearest = 0.1f;  // a perspective camera shows nothing nearer
  static constexpr float kReach = 2000;    // an orthographic one sees this far, ahead and behind

  Vec3 eye_;
  Vec3 across_{1 / kView.right, 0, 0};
  Vec3 up_{0, 1 / kView.top, 0};
  Vec3 forward_{0, 0, 1};
  bool perspective_ = false;
};

}  // namespace gloop
