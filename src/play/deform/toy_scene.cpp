// DeformToy: the chosen toy waits on a stage to be squeezed.

#include "kit/kit.h"
#include "play/deform/deform_selection.h"
#include "play/deform/main_deform.h"
#include "play/meshes/soft_ball.h"
#include "shell/music.h"
#include "shell/navigation.h"

namespace gloop {

void build_deform_toy() {
  set_scenery(kDeformArt("stage"));
  // This way out doesn't pass through MainDeform::Next, so it has to restart the music itself.
  home_button(cue([] {
                music().play_if_silent();
                go_home();
              }),
              "Go");

  MainDeform& toy = add_controller<MainDeform>();
  // Built from the same array that numbers the buttons in the list, so DefornInt picks the skin of
  // the toy that was tapped.
  toy.Deform = kDeformArt.variants("skin", kDeformLooks);
  toy.DeformObj = add_soft_ball(spawn("Toy").at({0, 0.15f}), {.gloss = 0.85f}, 2.35f);
  make_button(spawn("Looks").at({4, 2.45f}).picture(kDeformArt("looks"), order::kButton),
              toy.object(), "Next");
}

}  // namespace gloop
