#include "engine/draw/projection.h"

#include "engine/draw/camera.h"

namespace gloop {

// Asks the camera where the edges of the view lie, so that pictures and rays cannot disagree.
Projection::Projection(const Camera& camera)
    : eye_(camera.to_world({})), perspective_(camera.field_of_view > 0) {
  const Vec3 ahead = camera.to_world({}, 1);
  const auto axis_towards = [&](Vec2 edge) {
    const Vec3 reach = camera.to_world(edge, 1) - ahead;
    return reach / reach.dot(reach);
  };
  forward_ = ahead - eye_;
  across_ = axis_towards({kView.right, 0});
  up_ = axis_towards({0, kView.top});
}

}  // namespace gloop
