/*
 * Draws a rounded rectangle as a fan of triangles about its middle, with a thin rim that fades to
 * nothing. Square corners take a shorter way, as a single quad without the rim. Nothing is drawn
 * without a visible area.
 */
#include "engine/widgets/plate.h"

#include <vector>

namespace gloop {
namespace {

constexpr int kCornerSteps = 8;
constexpr float kSoftEdge = 0.01f;  // a rim that fades out, so that the corners show no steps

}  // namespace

void Plate::draw(Painter& painter) const {
  if (!visible_area()) return;
  const Placement placement = object().placement();
  // The radius stops at half the shorter side: a 4 by 1 plate with radius 3 gets 0.5.
  const float round = std::min({radius, area.width() / 2, area.height() / 2});
  if (round <= 0) {
    painter.quad({}, placement, area, color);
    return;
  }

  // The middle, then for each point of the outline an inner and an outer vertex.
  std::vector<Vertex> vertices{{placement.point(area.centre()), {}, color}};
  const Vec2 corners[] = {{area.right - round, area.top - round},
                          {area.left + round, area.top - round},
                          {area.left + round, area.bottom + round},
                          {area.right - round, area.bottom + round}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kCornerSteps; ++step) {
      const Vec2 out =
          direction(90.0f * static_cast<float>(corner * kCornerSteps + step) / kCornerSteps);
      vertices.push_back({placement.point(corners[corner] + out * round), {}, color});
      vertices.push_back(
          {placement.point(corners[corner] + out * (round + kSoftEdge)), {}, color.with_alpha(0)});
    }
  }
  std::vector<std::uint16_t> indices;
  const int count = static_cast<int>(vertices.size());
  // Inner vertices are odd, each followed by its outer one. The 36 outline points end at inner
  // vertex 71, whose `next` would be 73, past the end, so it wraps to 1 and closes the outline.
  for (int inner = 1; inner < count; inner += 2) {
    const int next = inner + 2 < count ? inner + 2 : 1;
    for (const int index : {0, inner, next, inner, inner + 1, next, next, inner + 1, next + 1}) {
      indices.push_back(static_cast<std::uint16_t>(index));
    }
  }
  painter.triangles({}, vertices, indices);
}

std::optional<Rect> Plate::visible_area() const {
  if (color.a <= 0 || area.empty()) return std::nullopt;
  return area;
}

}  // namespace gloop
