#include "engine/physics/volume.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <limits>

#include "engine/physics/bullet_math.h"

namespace gloop {
namespace {

constexpr float kThinnest = 1e-4f;
// Bullet rounds a box's edges by its margin; the usual one is too coarse for things this small.
constexpr float kBoxMargin = 0.002f;

Vec3 magnitudes(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

struct Span {
  float enter = std::numeric_limits<float>::lowest();
  float leave = std::numeric_limits<float>::max();

  // Keeps the part of the ray that lies within `half` of the origin along one axis.
  bool narrow(float from, float along, float half) {
    if (std::abs(along) < 1e-8f) return std::abs(from) <= half;
    const float a = (-half - from) / along, b = (half - from) / along;
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
    return enter <= leave;
  }
};

// The same placement with its axes renamed, so that `axis` becomes y.
Placement with_y_along(Axis axis, const Placement& p) {
  if (axis == Axis::X) return {p.z, p.x, p.y, p.origin};
  if (axis == Axis::Z) return {p.y, p.z, p.x, p.origin};
  return p;
}

}  // namespace

void Volume::place(const Form& form, const Placement& of_object) {
  const Placement placement = with_y_along(form.axis, of_object);
  // A turned child of a stretched parent is sheared; the nearest square frame stands in for it.
  const Vec3 x = placement.x.normalized();
  const Vec3 upright = placement.y - x * placement.y.dot(x);
  const Vec3 y = upright.normalized();
  frame_ = {x, y, x.cross(y), of_object.point(form.centre)};

  const Vec3 scale{placement.x.length(), upright.length(), placement.z.length()};
  const Vec3 size = magnitudes(form.size);
  Vec3 half = Vec3{size.x * scale.x, size.y * scale.y, size.z * scale.z} / 2;
  collapsed_ = !(half.x > kThinnest && half.y > kThinnest);
  if (form.round) {
    const float radius = size.y > size.x ? half.x : std::max(half.x, half.y);
    half = {radius, std::max(radius, half.y), radius};
  }
  half.z = std::max(half.z, kThinnest);

  // Turning alone changes the lengths in their last digits, which is no reason for a new shape.
  if ((half - half_).length() > kThinnest || form.round != round_) {
    half_ = half;
    round_ = form.round;
    shape_.reset();
  }
  reach_ = magnitudes(x) * half_.x + magnitudes(y) * half_.y + magnitudes(frame_.z) * half_.z;
}

const std::shared_ptr<btConvexShape>& Volume::shape() const {
  if (shape_) return shape_;
  if (!round_) {
    shape_.reset(new btBoxShape(to_bullet(half_)));
    shape_->setMargin(std::min({kBoxMargin, half_.x / 2, half_.y / 2, half_.z / 2}));
  } else if (half_.y > half_.x) {
    shape_.reset(new btCapsuleShape(half_.x, 2 * (half_.y - half_.x)));
  } else {
    shape_.reset(new btSphereShape(half_.x));
  }
  return shape_;
}

bool Volume::contains(Vec3 point) const {
  if (collapsed_) return false;
  const Vec3 p = magnitudes(turned_back(point - frame_.origin));
  if (!round_) return p.x <= half_.x && p.y <= half_.y && p.z <= half_.z;
  return Vec3{p.x, std::max(0.0f, p.y - (half_.y - half_.x)), p.z}.length() <= half_.x;
}

bool Volume::overlaps_exactly(const Volume& other) const {
  if (collapsed_ || other.collapsed_) return false;
  if (contains(other.frame_.origin) || other.contains(frame_.origin)) return true;
  // The distance is that between the shapes' cores; a sphere is a point with a wide margin.
  btGjkEpaSolver2::sResults result;
  const bool apart = btGjkEpaSolver2::Distance(
      shape().get(), to_bullet(frame_), other.shape().get(), to_bullet(other.frame_),
      to_bullet(other.frame_.origin - frame_.origin), result);
  return !apart || result.distance < shape()->getMargin() + other.shape()->getMargin();
}

Vec3 Volume::normal_at(Vec3 point) const {
  const Vec3 p = turned_back(point - frame_.origin);
  if (round_) {
    const float straight = half_.y - half_.x;
    return frame_.vector({p.x, p.y - std::clamp(p.y, -straight, straight), p.z}).normalized();
  }
  const Vec3 gap = half_ - magnitudes(p);
  if (gap.z <= gap.x && gap.z <= gap.y) return frame_.z * std::copysign(1.0f, p.z);
  return gap.x <= gap.y ? frame_.x * std::copysign(1.0f, p.x) : frame_.y * std::copysign(1.0f, p.y);
}

std::optional<float> Volume::hit(const Ray& ray) const {
  if (collapsed_) return std::nullopt;
  const Vec3 from = turned_back(ray.origin - frame_.origin), along = turned_back(ray.direction);
  Span span;
  if (!span.narrow(from.x, along.x, half_.x) || !span.narrow(from.y, along.y, half_.y) ||
      !span.narrow(from.z, along.z, half_.z) || span.leave < 0 || contains(ray.origin)) {
    return std::nullopt;
  }
  if (!round_) return span.enter;

  // Bullet's cast is only as exact as the ray is short, so it gets just the part near the shape.
  const float start = std::max(0.0f, span.enter - half_.x);
  const btTransform a(btMatrix3x3::getIdentity(), to_bullet(from + along * start));
  const btTransform b(btMatrix3x3::getIdentity(), to_bullet(from + along * span.leave));
  btCollisionWorld::ClosestRayResultCallback result(a.getOrigin(), b.getOrigin());
  btCollisionObject target;
  btCollisionWorld::rayTestSingle(a, b, &target, shape().get(), btTransform::getIdentity(), result);
  if (!result.hasHit()) return std::nullopt;
  return blend(start, span.leave, result.m_closestHitFraction);
}

}  // namespace gloop
