/*
 * Converts between view units and the world for a camera, and finds the camera in charge. Both
 * directions rest on units_per_view_unit(), so they stay inverse to each other. Running cameras
 * sit in a run_state list in the order they were enabled; when the last one stops, the one before
 * it takes over.
 */
#include "engine/draw/camera.h"

#include "engine/core/scene.h"

namespace gloop {
namespace {

struct Cameras {
  std::vector<Camera*> running;
};

// Leaves out the object's scale, so scaling a camera does not alter what it shows.
Placement frame_of(const Object& camera) {
  return Placement::of(camera.position(), camera.rotation());
}

}  // namespace

Vec2 Camera::units_per_view_unit(float depth) const {
  // Depth counts only in perspective, where it makes the result 0 at depth 0. An orthographic
  // camera of default size at zoom 2 gives 0.5 world units per view unit.
  const float half_height =
      (field_of_view > 0 ? std::tan(radians(field_of_view / 2)) * depth : size) / zoom;
  const float units = half_height / kView.top;
  return {units * (aspect / 1.5f), units};
}

Vec3 Camera::to_world(Vec2 view, float depth) const {
  const Vec2 units = units_per_view_unit(depth);
  return frame_of(object()).point({view.x * units.x, view.y * units.y, depth});
}

Vec3 Camera::to_view(Vec3 world) const {
  constexpr float kNearest = 0.01f;
  const Vec3 local = frame_of(object()).local_point(world);
  // The clamp avoids a division by zero and a mirrored picture behind the camera. The returned z
  // stays unclamped, so callers can still tell.
  const Vec2 units = units_per_view_unit(std::max(local.z, kNearest));
  return {local.x / units.x, local.y / units.y, local.z};
}

Ray Camera::ray(Vec2 view) const {
  // In perspective this is the camera's own position for every view point; otherwise the rays
  // start apart and run parallel.
  const Vec3 origin = to_world(view, 0);
  return {origin, (to_world(view, 1) - origin).normalized()};
}

void Camera::on_enable() { run_state<Cameras>().running.push_back(this); }
void Camera::on_disable() { std::erase(run_state<Cameras>().running, this); }

Camera* try_camera() {
  const std::vector<Camera*>& running = run_state<Cameras>().running;
  // While the scene is being built nothing runs yet.
  return running.empty() ? try_find_component<Camera>() : running.back();
}

Camera& camera() {
  Camera* current = try_camera();
  if (current == nullptr) fail_for_lack_in_scene(typeid(Camera));
  return *current;
}

Rect view_bounds(const Object& object, Rect local) {
  const Placement placement = object.placement();
  if (object.on_canvas()) return placement.bounds(local);
  const Camera& eye = camera();
  const auto seen = [&](float x, float y) { return eye.to_view(placement.point({x, y})); };
  return Rect::around(seen(local.left, local.bottom).xy(), {})
      .including(seen(local.right, local.bottom))
      .including(seen(local.left, local.top))
      .including(seen(local.right, local.top));
}

}  // namespace gloop
