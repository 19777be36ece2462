/*
 * Runs the slime's clip, sound and progress bar while it is pressed, and halts them on release.
 * When the clip reaches its end, StopSlimeMix() disables the collider, so the slime takes no
 * further presses.
 */
#include "slime_mixing/press_mixing/down_slime.h"

#include "shared/mixing_stop.h"
#include "shared/steps.h"
#include "shell/zembra.h"

namespace gloop {

void DownSlime::on_pointer_down() {
  find("SLIME2").audio().play();
  object().clips().enable();
  for (int smoke = 1; smoke <= 3; ++smoke) find("Smoke", smoke).particles().play();
  find("Hand1").hide();
  run_bar(Bar);
}

void DownSlime::on_pointer_up() {
  object().clips().disable();
  find("SLIME2").audio().stop();
  // The end of the clip may have deactivated the bar while the finger was still down.
  if (Bar.active()) Bar.clips().disable();
}

void MixingStop::StopSlimeMix() {
  object().collider().disable();
  object().clips().disable();
  zembra::particles_2();
  zembra::amazing();
  find("Hand1").hide();
  slide_in("next", 3.8f, Ease::OutBack);
  find_component<DownSlime>().Bar.deactivate();
}

}  // namespace gloop
