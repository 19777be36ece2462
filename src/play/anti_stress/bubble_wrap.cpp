/*
 * Each frame an intact bubble tests the touches against its collider; a hit swaps the picture,
 * disables the collider and has the parent play a sound.
 */
#include "play/anti_stress/bubble_wrap.h"

namespace gloop {

void BubbleWrapParent::Reset() {
  for (const Object& child : object().children()) child.get<BubbleWrap>().Reset();
}

void BubbleWrap::on_frame() {
  const auto comes_over = [&](const Touch& touch) {
    return !touch.on_widget && collider().contains(camera().to_world(touch.position).xy());
  };
  // The disabled collider marks a popped bubble, so a resting finger does not pop it again.
  if (!collider().enabled() || std::ranges::none_of(input().touches(), comes_over)) return;
  show(false);
  object().parent().get<BubbleWrapParent>().PlayPopSound();
}

void BubbleWrap::Reset() { show(true); }

void BubbleWrap::show(bool intact) const {
  renderer().set(intact ? bubble : explodedBubble);
  collider().set_enabled(intact);
  if (ClipPlayer* twitch = object().try_get<ClipPlayer>()) twitch->rewind();
}

}  // namespace gloop
