#include "engine/draw/effects.h"

namespace gloop {
namespace {

// Both movements take a spot on the picture, and give its shift as a share of the picture's size.

// Squashes and stretches without changing its area, while ripples cross it both ways.
Vec2 jelly_shift(Vec2 spot, float time) {
  const Vec2 from_middle = spot - Vec2{0.5f, 0.5f};
  const float squash = 0.035f * std::sin(time * 9);
  const Vec2 ripple{std::sin(spot.y * 8 + time * 7), std::sin(spot.x * 9 - time * 6)};
  return Vec2{from_middle.x, -from_middle.y} * squash + ripple * 0.016f;
}

// The foot stands still; waves climb to the tips, which leap each at its own time.
Vec2 flame_shift(Vec2 spot, float time) {
  const float sway = std::sin(spot.y * 6 - time * 9 + spot.x * 4) + 0.5f * std::sin(time * 3.7f);
  const float leap = std::sin(spot.x * 11 + time * 8) + std::sin(spot.x * 5 - time * 13);
  return Vec2{0.04f * sway, 0.045f * leap} * (spot.y * spot.y);
}

}  // namespace

void Effects::apply(std::span<DrawVertex> vertices, float time) const {
  if (vertices.empty() || !(bends() || shine)) return;
  const auto flat = [](const DrawVertex& v) { return Vec2{v.position.x, v.position.y}; };
  Rect bounds = Rect::around(flat(vertices.front()), {});
  for (const DrawVertex& vertex : vertices) bounds = bounds.including(flat(vertex));
  if (bounds.empty()) return;

  for (DrawVertex& vertex : vertices) {
    vertex.spot = {(vertex.position.x - bounds.left) / bounds.width(),
                   (vertex.position.y - bounds.bottom) / bounds.height()};
    Vec2 shift;
    if (wobble != 0) shift += jelly_shift(vertex.spot, time + seed) * wobble;
    if (fire) shift += flame_shift(vertex.spot, time + seed);
    vertex.position.x += shift.x * bounds.width();
    vertex.position.y += shift.y * bounds.height();
  }
}

}  // namespace gloop
