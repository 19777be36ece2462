#pragma once

#include "engine/core/component.h"

namespace gloop {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // of length 1
};

// Looks along its object's z axis. Every scene begins with one, on "Main Camera" at (0, 0, -10).
class Camera : public Component {
 public:
  float size = kView.top;  // half the height that it shows at zoom 1
  float zoom = 1;
  float field_of_view = 0;  // degrees from bottom to top; above 0 the camera is a perspective one
  float aspect = 1.5f;      // of what it shows; the view itself is always 3:2
  Color background = rgb(0xfff1f8);

  // The world point that shows at `view`, `depth` units in front of the camera.
  Vec3 to_world(Vec2 view, float depth = 0) const;
  // The inverse: x and y in view units, and the depth as z.
  Vec3 to_view(Vec3 world) const;
  Ray ray(Vec2 view) const;

  void on_enable() override;
  void on_disable() override;

 private:
  Vec2 units_per_view_unit(float depth) const;
};

// Of the running cameras, the one that was switched on last.
Camera& camera();
Camera* try_camera();

// Where a rectangle around the object's pivot shows, in view units.
Rect view_bounds(const Object& object, Rect local);

}  // namespace gloop
