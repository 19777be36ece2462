/*
 * Draws a shadow at the foot of an object's picture, and fades it in or out by comparing the
 * object's position with that of the last frame.
 */
#include "kit/shadow.h"

#include "kit/orders.h"
#include "kit/stage.h"

namespace gloop {
namespace {

constexpr float kFadePerFrame = 0.12f;
constexpr float kHeight = 0.55f;
constexpr float kAboveEdge = 0.09f;  // a picture's bounds reach a little below what is drawn

}  // namespace

Shadow::Shadow() : picture_(kProps("shadow")) {
  order = order::kTable + 1;
  color.a = 0;
}

void Shadow::on_frame() {
  const Vec3 position = object().position();
  const bool stands = position == last_position_ && object().angle() == 0;
  last_position_ = position;
  // Fading out is twice as fast as fading in: about five frames against nine.
  color.a = std::clamp(color.a + (stands ? kFadePerFrame : -2 * kFadePerFrame), 0.0f, 1.0f);
}

void Shadow::draw(Painter& painter) const {
  const SpriteRenderer& thing = object().sprite();
  if (!thing.enabled() || color.a == 0) return;
  const Rect bounds = thing.bounds();
  const Vec2 foot{object().position().x, bounds.bottom + kAboveEdge};
  // The foot is already in world units, hence the empty placement.
  painter.quad(picture_, {}, Rect::around(foot, {bounds.width() * 1.2f, kHeight}),
               color.with_alpha(color.a * thing.alpha()));
}

}  // namespace gloop
