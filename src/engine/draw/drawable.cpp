/*
 * Splits a picture's rectangle into two triangles for the painter, and marks a canvas's node when
 * the component is created.
 */
#include "engine/draw/drawable.h"

#include "engine/core/node.h"

namespace gloop {

void Painter::quad(Sprite picture, const Placement& placement, Rect local, Color color, Rect uv) {
  // Both triangles share the diagonal from corner 0 to corner 2, so the corners must run around
  // the rectangle.
  static constexpr std::uint16_t kIndices[] = {0, 1, 2, 0, 2, 3};
  const Vertex corners[] = {
      {placement.point({local.left, local.bottom}), {uv.left, uv.bottom}, color},
      {placement.point({local.right, local.bottom}), {uv.right, uv.bottom}, color},
      {placement.point({local.right, local.top}), {uv.right, uv.top}, color},
      {placement.point({local.left, local.top}), {uv.left, uv.top}, color},
  };
  triangles(picture, corners, kIndices);
}

void Canvas::on_create() { object().node().is_canvas = true; }

}  // namespace gloop
