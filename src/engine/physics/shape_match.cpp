/*
 * Fits a rest shape to moved points by least squares. The constructor centres the points and
 * inverts their spread once, so match() needs only sums of products and that stored inverse.
 */
#include "engine/physics/shape_match.h"

#include <numeric>

namespace gloop {

Vec2 mean(std::span<const Vec2> points) {
  return std::accumulate(points.begin(), points.end(), Vec2{}) / static_cast<float>(points.size());
}

Linear Linear::turn() const {
  // For a pure turn by t the sum is (2 cos t, 2 sin t), which points along the turned x axis. A
  // zero sum has no direction and gives the identity.
  const Vec2 axis = Vec2{x.x + y.y, x.y - y.x}.normalized();
  return axis == Vec2{} ? Linear{} : Linear{axis, quarter_turn(axis)};
}

RestShape::RestShape(std::vector<Vec2> points)
    : points_(std::move(points)), middle_(mean(points_)) {
  Linear spread{{}, {}};
  for (Vec2& point : points_) {
    point -= middle_;
    spread.x += point * point.x;
    spread.y += point * point.y;
  }
  radius_ = std::sqrt((spread.x.x + spread.y.y) / static_cast<float>(size()));
  inverse_spread_ = {Vec2{spread.y.y, -spread.x.y} / spread.area(),
                     Vec2{-spread.y.x, spread.x.x} / spread.area()};
}

Match RestShape::match(std::span<const Vec2> values) const {
  const Vec2 centre = mean(values);
  Linear sum{{}, {}};
  for (std::size_t i = 0; i < size(); ++i) {
    sum.x += (values[i] - centre) * points_[i].x;
    sum.y += (values[i] - centre) * points_[i].y;
  }
  return {centre, {sum(inverse_spread_.x), sum(inverse_spread_.y)}};
}

}  // namespace gloop
