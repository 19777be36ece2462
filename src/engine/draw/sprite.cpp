/*
 * Draws one picture with a fill level and a pose. The rectangle and its texture coordinates are
 * cut by the same share, so a partly filled picture is cropped and not squeezed. visible_area()
 * follows the same cut and pose, while bounds() ignores both.
 */
#include "engine/draw/sprite.h"

namespace gloop {

Rect SpriteRenderer::bounds() const { return object().placement().bounds(picture_.bounds()); }

// Also serves texture coordinates, where top is 0 and bottom is 1: a quarter filled from the
// bottom moves top to 0.75.
Rect SpriteRenderer::filled(Rect whole) const {
  if (fill >= 1) return whole;
  const float share = std::max(fill, 0.0f);
  // clang-format off
  switch (fill_from) {
    case FillFrom::Left:   whole.right = blend(whole.left, whole.right, share); break;
    case FillFrom::Right:  whole.left = blend(whole.right, whole.left, share); break;
    case FillFrom::Bottom: whole.top = blend(whole.bottom, whole.top, share); break;
    case FillFrom::Top:    whole.bottom = blend(whole.top, whole.bottom, share); break;
  }
  // clang-format on
  return whole;
}

Placement SpriteRenderer::posed() const {
  return Placement::of(pose.offset, {0, 0, pose.angle}, pose.scale);
}

void SpriteRenderer::draw(Painter& painter) const {
  if (!picture_ || color.a <= 0 || fill <= 0) return;
  painter.quad(picture_, object().placement() * posed(), filled(picture_.bounds()), color,
               filled({0, 1, 1, 0}));
}

std::optional<Rect> SpriteRenderer::visible_area() const {
  if (!picture_ || color.a <= 0 || fill <= 0) return std::nullopt;
  return posed().bounds(filled(picture_.bounds()));
}

}  // namespace gloop
