// The members of Object that make tweens.

#include "engine/core/node.h"
#include "engine/motion/tween_state.h"

namespace gloop {
namespace {

using Course = TweenState::Course;
using Property = TweenState::Property;
using Value = TweenState::Value;
using enum TweenState::Parts;

Value value(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Vec3 vec(const Value& v) { return {v[0], v[1], v[2]}; }

// `launch` only lists the tween and does not start it, so settings chained onto the returned
// handle still take effect from its first step.
Tween make(const Object& target, Property property, unsigned parts, float time, Course course) {
  return launch({target, property, parts, std::move(course), time});
}

Course straight_to(Value end) {
  return [end](Value at, float t) {
    // At 1 the end is copied, so rounding in the blend cannot leave the target slightly off. Slots
    // that the tween does not drive are computed too, but `write` ignores them.
    for (std::size_t i = 0; i < at.size(); ++i) at[i] = t == 1 ? end[i] : blend(at[i], end[i], t);
    return at;
  };
}

Course shortest_turn_to(Vec3 angles) {
  return [end = value(angles)](Value at, float t) {
    for (std::size_t i = 0; i < at.size(); ++i) {
      // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the angle runs from
      // -10, the same direction as 350, through 0 to 10.
      at[i] = end[i] - std::remainder(end[i] - at[i], 360.0f) * (1 - t);
    }
    return at;
  };
}

Tween punch(const Object& target, Property property, Vec3 amount, float time, int vibrato,
            float elasticity) {
  // `vibrato` counts the swings of the whole punch, whatever its length: at least out and home.
  const int swings = std::max(2, vibrato);
  // How far out it is when swing k ends: all the way after the first, at rest after the last.
  const auto reach = [=](int k) {
    // Four swings with elasticity 0.5 reach 1, -0.375, 0.5 and 0: odd swings go out, even ones go
    // past the start on the other side.
    if (k <= 0 || k >= swings) return 0.0f;
    const float strength = 1 - static_cast<float>(k - 1) / static_cast<float>(swings);
    return k % 2 == 1 ? strength : -strength * std::clamp(elasticity, 0.0f, 1.0f);
  };
  TweenState tween{target, property, kXyz, nullptr, time};
  tween.course = [=](const Value& start, float t) {
    // The clamp keeps curves that overshoot from leaving the punch. At 1, `k` equals `swings` and
    // both reaches are 0, so it ends on its start value.
    const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(swings);
    const int k = static_cast<int>(at);
    const float within = eased(Ease::InOutSine, at - static_cast<float>(k));
    return value(vec(start) + amount * blend(reach(k), reach(k + 1), within));
  };
  // Lets `kill` and a later punch put the start value back. Otherwise an interrupted punch would
  // leave the target displaced, and the next one would take that for its resting value.
  tween.is_punch = true;
  return launch(std::move(tween));
}

// A polyline along the spline that passes through the points.
std::vector<Vec3> smoothed(const std::vector<Vec3>& points) {
  constexpr int kPieces = 12;
  const int last = static_cast<int>(points.size()) - 1;
  // Clamping makes the first and last points their own outer neighbours, so the spline needs no
  // extra points. The list must not be empty.
  const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
  std::vector<Vec3> curve;
  for (int i = 0; i < last; ++i) {
    const Vec3 leave = at(i) + (at(i + 1) - at(i - 1)) / 6;
    const Vec3 arrive = at(i + 1) - (at(i + 2) - at(i)) / 6;
    for (int piece = 0; piece < kPieces; ++piece) {
      const float t = static_cast<float>(piece) / kPieces;
      const Vec3 middle = blend(leave, arrive, t);
      // Repeated blending evaluates the cubic Bézier curve from point i to point i + 1. The end of
      // a span is left to the next one, and the last point is added after the loop: 3 points give
      // 25.
      curve.push_back(blend(blend(blend(at(i), leave, t), middle, t),
                            blend(middle, blend(arrive, at(i + 1), t), t), t));
    }
  }
  curve.push_back(points.back());
  return curve;
}

// Measures the fraction by length, not by number of points, so long and short pieces are passed at
// the same speed. With pieces of 3 and 1, fraction 0.5 lies 2 along the first.
Vec3 along(const std::vector<Vec3>& line, float fraction) {
  float length = 0;
  for (std::size_t i = 1; i < line.size(); ++i) length += (line[i] - line[i - 1]).length();
  float left = length * std::max(fraction, 0.0f);
  // From 1 on the loop is skipped and the last point returned exactly, whatever rounding did to
  // the sum.
  for (std::size_t i = 1; i < line.size() && fraction < 1; ++i) {
    const float piece = (line[i] - line[i - 1]).length();
    // The strict comparison passes over pieces of length 0, which would otherwise be divided by.
    if (left < piece) return blend(line[i - 1], line[i], left / piece);
    left -= piece;
  }
  return line.back();
}

template <class Action>
void for_tweens(const Object& target, std::string_view id, Action action) {
  for (const auto& tween : target.node().tweens) {
    // An empty id matches all tweens of the object. The actions passed here set flags and leave
    // the list alone, which this loop depends on.
    if (id.empty() || tween->id == id) (Tween(tween).*action)();
  }
}

}  // namespace

Tween Object::move_to(Vec3 position, float time) const {
  return make(*this, Property::Position, kXyz, time, straight_to(value(position)));
}
// Drives x alone, so a `move_y` can run beside it without either replacing the other; the empty
// slots of the end value are never written.
Tween Object::move_x(float x, float time) const {
  return make(*this, Property::Position, kX, time, straight_to({x}));
}
Tween Object::move_y(float y, float time) const {
  return make(*this, Property::Position, kY, time, straight_to({0, y}));
}
Tween Object::move_local_to(Vec3 position, float time) const {
  return make(*this, Property::LocalPosition, kXyz, time, straight_to(value(position)));
}
Tween Object::move_local_x(float x, float time) const {
  return make(*this, Property::LocalPosition, kX, time, straight_to({x}));
}
Tween Object::move_local_y(float y, float time) const {
  return make(*this, Property::LocalPosition, kY, time, straight_to({0, y}));
}

Tween Object::jump_to(Vec3 position, float height, float time, int jumps) const {
  const auto course = [=](const Value& start, float t) {
    if (t == 1) return value(position);
    const float hop = std::fmod(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(jumps), 1.0f);
    // The parabola is 0 at both ends of a hop and `height` in its middle. With 2 jumps, t = 0.25
    // is the middle of the first.
    return value(blend(vec(start), position, t) + Vec3{0, 4 * height * hop * (1 - hop)});
  };
  // The default OutQuad would make the early hops quicker than the late ones.
  return make(*this, Property::Position, kXyz, time, course).ease(Ease::Linear);
}

Tween Object::follow_path(std::vector<Vec3> points, float time, bool smooth) const {
  auto course = [points, smooth, line = std::vector<Vec3>()](const Value& start, float t) mutable {
    // The line is built at the first call, because the start is not known until the delay is over,
    // and is then kept. The course must therefore not be called before `start` has been read.
    if (line.empty()) {
      points.insert(points.begin(), vec(start));
      line = smooth ? smoothed(points) : points;
    }
    return value(along(line, t));
  };
  return make(*this, Property::Position, kXyz, time, std::move(course)).ease(Ease::Linear);
}

Tween Object::rotate_to(Vec3 angles, float time) const {
  return make(*this, Property::Rotation, kXyz, time, shortest_turn_to(angles));
}
Tween Object::rotate_local_to(Vec3 angles, float time) const {
  return make(*this, Property::LocalRotation, kXyz, time, shortest_turn_to(angles));
}
// Adds the whole angle instead of taking the shortest way: 720 makes two full turns.
Tween Object::turn_by(float angle, float time) const {
  return make(*this, Property::LocalRotation, kZ, time, [angle](const Value& start, float t) {
    return Value{0, 0, start[2] + angle * t};
  });
}

Tween Object::scale_to(Vec3 scale, float time) const {
  return make(*this, Property::Scale, kXyz, time, straight_to(value(scale)));
}
Tween Object::scale_x(float x, float time) const {
  return make(*this, Property::Scale, kX, time, straight_to({x}));
}
Tween Object::scale_y(float y, float time) const {
  return make(*this, Property::Scale, kY, time, straight_to({0, y}));
}

Tween Object::punch_scale(Vec3 amount, float time, int vibrato, float elasticity) const {
  return punch(*this, Property::Scale, amount, time, vibrato, elasticity);
}
Tween Object::punch_rotation(Vec3 amount, float time, int vibrato, float elasticity) const {
  return punch(*this, Property::LocalRotation, amount, time, vibrato, elasticity);
}

// Alpha travels in the fourth slot, so red, green and blue keep whatever they hold at the time.
Tween Object::fade_to(float alpha, float time) const {
  return make(*this, Property::Color, kAlpha, time, straight_to({0, 0, 0, alpha}));
}
Tween Object::fill_to(float amount, float time) const {
  return make(*this, Property::Fill, kX, time, straight_to({amount}));
}

void Object::pause_tweens(std::string_view id) const { for_tweens(*this, id, &Tween::pause); }
void Object::resume_tweens(std::string_view id) const { for_tweens(*this, id, &Tween::resume); }
void Object::kill_tweens(std::string_view id) const { for_tweens(*this, id, &Tween::kill); }

}  // namespace gloop
