/*
 * Predicts where an object will come to rest by replacing the coordinates that running tweens
 * drive with their end values. It works down from the outermost ancestor, so a parent's coming
 * move carries its children along.
 */
#include "engine/motion/destination.h"

#include "engine/core/node.h"
#include "engine/motion/tween_state.h"

namespace gloop {
namespace {

// The point with those coordinates replaced that the tween drives.
Vec3 at_end_of(const TweenState& tween, Vec3 point) {
  const TweenState::Value end = tween.course(tween.start, 1);
  if ((tween.parts & TweenState::kX) != 0) point.x = end[0];
  if ((tween.parts & TweenState::kY) != 0) point.y = end[1];
  if ((tween.parts & TweenState::kZ) != 0) point.z = end[2];
  return point;
}

}  // namespace

Vec3 destination(const Object& object) {
  using enum TweenState::Property;
  const Object parent = object.parent();
  Placement frame = parent ? parent.placement() : Placement{};
  // A parent bound to move by 5 in x shifts the frame and the point by 5. Its rotation and scale
  // count as they are now.
  const Vec3 carried = parent ? destination(parent) - frame.origin : Vec3{};
  frame.origin += carried;
  Vec3 point = object.position() + carried;
  for (const auto& tween : object.node().tweens) {
    if (!tween->started || tween->ended || tween->paused || tween->loops != 1) continue;
    if (tween->property == LocalPosition) {
      point = frame.point(at_end_of(*tween, frame.local_point(point)));
    } else if (tween->property == Position) {
      // A world tween sets its coordinates outright, so on those the parent's shift drops out.
      point = at_end_of(*tween, point);
    }
  }
  return point;
}

}  // namespace gloop
