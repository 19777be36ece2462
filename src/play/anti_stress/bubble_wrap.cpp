#include "play/anti_stress/bubble_wrap.h"

#include "engine/physics/physics_2d.h"

namespace gloop {

void BubbleWrapParent::Reset() {
  for (const Object& child : object().children()) child.get<BubbleWrap>().Reset();
}

void BubbleWrap::on_frame() {
  const Collider2D& collider = object().get<Collider2D>();
  const auto comes_over = [&](const Touch& touch) {
    return !touch.on_widget && collider.contains(camera().to_world(touch.position).xy());
  };
  if (!collider.enabled() || std::ranges::none_of(input().touches(), comes_over)) return;
  show(false);
  object().parent().get<BubbleWrapParent>().PlayPopSound();
}

void BubbleWrap::Reset() { show(true); }

void BubbleWrap::show(bool intact) const {
  object().sprite().set(intact ? bubble : explodedBubble);
  object().get<Collider2D>().set_enabled(intact);
  if (ClipPlayer* twitch = object().try_get<ClipPlayer>()) twitch->rewind();
}

}  // namespace gloop
