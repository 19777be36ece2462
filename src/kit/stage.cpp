/*
 * Each way to begin a scene builds on the smaller one: the backdrop, then the effect objects, then
 * the home button.
 */
#include "kit/stage.h"

#include "kit/buttons.h"
#include "kit/effects.h"
#include "kit/orders.h"

namespace gloop {

Prop add_backdrop(Sprite picture) { return spawn("bg").picture(picture, order::kBackdrop); }

Prop set_scenery(Sprite backdrop) {
  Prop picture = add_backdrop(backdrop);
  add_effects();
  return picture;
}

Prop set_stage(Sprite backdrop) {
  Prop picture = set_scenery(backdrop);
  home_button();
  return picture;
}

}  // namespace gloop
