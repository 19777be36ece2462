// MixingStop's handlers for the frying pan, in which the flavour is stirred in too.

#include "shared/drag_base.h"
#include "shared/mixing_stop.h"
#include "shared/steps.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

// The end of a stir in the frying pan: the spoon leaves in `seconds`, and "next" shows.
void finish_pan_stir(std::string_view tool, std::string_view sound, float seconds = 1) {
  const Object spoon = find(tool);
  spoon.remove<DragBase>();
  spoon.move_x(8, seconds);
  reveal(find("next"));
  zembra::particles_1();
  find(sound).audio().pause();
}

}  // namespace

void MixingStop::Stopmixing() {
  const Object mix = find("Mixing");
  const Object pan = find("frypan");
  stop_look(mix);
  finish_pan_stir("Spoon", "SaladS");
  play_stream(find("PMain"));
  mix.set_parent(pan);
  pan.move_x(0, 1).ease(Ease::InOutBack);
  bounce(pan, 0.2f);
}

void MixingStop::ColorMixingStop() {
  stop_look(object());
  // The flavour's next shows high on the right, where the spoon goes past: it whisks away before
  // the button has settled.
  finish_pan_stir("SpoonA", "SpoonSound", 0.4f);
}

}  // namespace gloop
