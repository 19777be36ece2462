#pragma once

// Components that leave copies of a scene object where the pointer touches any collider.

#include "engine/engine.h"

namespace gloop {

class TouchPointSpawner : public Component {
 public:
  void on_start() override { RayCastObject = spawn("TargetRaycstParent"); }

 protected:
  // Whether a collider is under the pointer. If so, `offset` is brought up to date.
  bool aim();
  // A copy of the object of that name, upright at `offset`.
  Object drop(std::string_view original, const Object& parent) const;

  Object RayCastObject;  // an empty parent of its own
  Vec3 offset;           // the pointer in the world, at the camera's depth
};

// Paints with the dab "DPM" while the pointer is held: one more below "ToppingParent" every frame.
class RaycastCheck : public TouchPointSpawner {
 public:
  void on_frame() override;
};

// The same painter, keeping its dabs to itself.
class RaycastCheckCC : public TouchPointSpawner {
 public:
  void on_frame() override;
};

// Each press pulls up the strand "SlimeLong1" for a second.
class RaycastCheck1 : public TouchPointSpawner {
 public:
  void on_frame() override;
};

}  // namespace gloop
