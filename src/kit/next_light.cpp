/*
 * Hangs a pulsing glow as a child at the foot of a thing's picture and shows it while a given
 * condition holds.
 */
#include "kit/next_light.h"

#include "kit/hints.h"
#include "kit/orders.h"
#include "kit/stage.h"
#include "kit/watchers.h"
#include "shared/drag_base.h"

namespace gloop {

Prop light_under(const Prop& thing, std::function<bool()> is_next) {
  const Rect picture = thing.sprite().picture().bounds();
  const Prop light = thing.spawn("NextLight").at({picture.centre().x, picture.bottom});
  // The scale follows the picture's width but is at least 1, so a picture 0.4 wide gets the light
  // of one 1 wide.
  light.scaled(std::max(1.0f, picture.width()))
      .picture(kFx("glow"), order::kTable + 1)
      .clip(pulse())
      .with<ShownWhile>(std::move(is_next));
  return light;
}

Prop light_under_when_awake(const Prop& thing) {
  return light_under(thing, [thing] {
    return thing.has<DragBase>() && thing.collider().enabled() && input().touches().empty();
  });
}

}  // namespace gloop
