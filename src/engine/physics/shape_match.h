#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace gloop {

constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vec2 quarter_turn(Vec2 v) { return {-v.y, v.x}; }
Vec2 mean(std::span<const Vec2> points);

// A linear map of the plane: the images of the two axes.
struct Linear {
  Vec2 x{1, 0}, y{0, 1};

  constexpr Vec2 operator()(Vec2 v) const { return x * v.x + y * v.y; }
  constexpr float area() const { return cross(x, y); }
  // The turn that comes nearest to it.
  Linear turn() const;
};

// The move and the stretch that carry a rest shape nearest to a set of points.
struct Match {
  Vec2 centre;
  Linear stretch;

  Vec2 operator()(Vec2 rest) const { return centre + stretch(rest); }
};

// A ring of points as it is when nothing pushes it.
class RestShape {
 public:
  RestShape() = default;
  explicit RestShape(std::vector<Vec2> points);

  std::size_t size() const { return points_.size(); }
  Vec2 operator[](std::size_t i) const { return points_[i]; }  // from the middle
  Vec2 middle() const { return middle_; }
  float radius() const { return radius_; }  // the root mean square

  // A least-squares fit, with one of `values` for each point. They may as well be velocities.
  Match match(std::span<const Vec2> values) const;

 private:
  std::vector<Vec2> points_;
  Vec2 middle_;
  float radius_ = 0;
  Linear inverse_spread_;
};

}  // namespace gloop
