/*
 * Switches from the borax step to the bowl step, and leaves for the activity hub, when the buttons
 * call its handlers by name.
 */
#include "slime_recipes/frozen/frozen_mixing_script.h"

#include "shell/navigation.h"
#include "shell/touch_button.h"

namespace gloop {

FrozenMixingScript::FrozenMixingScript() {
  handle("Next", &FrozenMixingScript::Next);
  handle("Next1", &FrozenMixingScript::Next1);
}

Sequence FrozenMixingScript::Next() {
  // Off before the wait, so a second press can't start the switch again.
  CloseBorax.at(1).get<TouchButton>().disable();
  co_await seconds(0.1f);
  for (const Object& done : CloseBorax) done.deactivate();
  for (const Object& coming : StartNext) coming.resume_tweens(kEntrance);
}

void FrozenMixingScript::Next1() { load_scene(kActivityHub); }
void FrozenMixingScript::on_frame() { leave_on_back_key(); }

}  // namespace gloop
