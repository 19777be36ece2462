// DeformLooks: the toys sit in two rows on the shelves of a toy shop.

#include "engine/widgets/widgets.h"
#include "kit/kit.h"
#include "play/deform/deform_selection.h"

namespace gloop {

void build_deform_looks() {
  set_scenery(kDeformArt("shop"));
  DeformSelection& selection = add_controller<DeformSelection>();
  selection.ClickSound = spawn("ClickSound").sound(sfx("rubber"));
  home_button(selection.object(), "Home");

  ScrollView& shelves = add_scroll_view(spawn("Panel (1)").at({0, -0.2f}),
                                        Rect::around({}, {9.6f, 4.4f}), Scrolls::Horizontally);
  for (int look = 0; const char* name : kDeformLooks) {
    const Prop toy = shelves.content().spawn("Look" + std::to_string(look));
    toy.scaled(0.9f)
        .picture(kDeformArt("toy", name), order::kItem)
        .clip(Clip(1.2f + 0.07f * static_cast<float>(look))
                  .looping()
                  .swing(Channel::PoseScaleX, 0.98f, 1.04f)
                  .swing(Channel::PoseScaleY, 1.02f, 0.97f))
        .with<Button>(selection.object(), "SelectColors", look);
    if (look++ == 2) guide(toy, Gesture::tap());
  }
  // Four whole columns of toys fill the width, with room at the ends for the arrows.
  shelves.lay_out_row({2.4f, 2.2f}, 2);
  add_more_cues(Prop(find("Panel (1)")), -0.15f, order::kItem + 1);
}

}  // namespace gloop
