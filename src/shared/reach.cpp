/*
 * Judges a thing by the centre of its picture, converted to view coordinates: a centre at x 4.6 is
 * out of reach, being beyond 4.55.
 */
#include "shared/reach.h"

#include "engine/physics/picking.h"
#include "engine/widgets/widget.h"
#include "shell/touch_button.h"

namespace gloop {

bool out_of_reach(const Object& thing) {
  constexpr Rect kWellInView{-4.55f, -2.95f, 4.55f, 2.95f};
  const Vec2 middle = camera().to_view(thing.sprite().bounds().centre()).xy();
  const Object on_top = press_target(middle);
  return !kWellInView.contains(middle) || widget_under(middle) ||
         (on_top && on_top.has<TouchButton>());
}

}  // namespace gloop
