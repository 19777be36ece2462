/*
 * Draws a stroke as overlapping triangles: a disc at each point, and a straight band from each
 * point to the next. The discs round the ends and fill the wedges that bands leave open at a bend;
 * a single point gives just a disc. The points are in the world already, so drawing uses them as
 * they are, while visible_area() takes them into the object's own space.
 */
#include "engine/draw/line.h"

#include <array>

namespace gloop {
namespace {

constexpr int kDiscCorners = 12;

void draw_disc(Painter& painter, Vec3 centre, float radius, Color color) {
  std::array<Vertex, kDiscCorners> rim;
  // The loop below skips every third entry, and the zeros left there make corner 0 the shared tip
  // of all the triangles.
  std::array<std::uint16_t, 3 * (kDiscCorners - 2)> fan{};
  for (int i = 0; i < kDiscCorners; ++i) {
    rim[i] = {centre + direction(360.0f * i / kDiscCorners) * radius, {}, color};
  }
  for (int i = 0; i < kDiscCorners - 2; ++i) {
    fan[3 * i + 1] = i + 1;
    fan[3 * i + 2] = i + 2;
  }
  painter.triangles({}, rim, fan);
}

void draw_band(Painter& painter, Vec3 from, Vec3 to, float radius, Color color) {
  static constexpr std::uint16_t kQuad[] = {0, 1, 2, 0, 2, 3};
  const Vec2 along = (to - from).xy().normalized() * radius;
  const Vec3 side{-along.y, along.x};
  const Vertex corners[] = {{from + side, {}, color},
                            {from - side, {}, color},
                            {to - side, {}, color},
                            {to + side, {}, color}};
  painter.triangles({}, corners, kQuad);
}

}  // namespace

void LineRenderer::draw(Painter& painter) const {
  for (std::size_t i = 0; i < points.size(); ++i) {
    draw_disc(painter, points[i], width / 2, color);
    if (i > 0) draw_band(painter, points[i - 1], points[i], width / 2, color);
  }
}

std::optional<Rect> LineRenderer::visible_area() const {
  if (points.empty()) return std::nullopt;
  const Placement placement = object().placement();
  Rect area = Rect::around(placement.local_point(points.front()).xy(), {width, width});
  for (const Vec3& point : points) area = area.including(placement.local_point(point));
  return area;
}

}  // namespace gloop
