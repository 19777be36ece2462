// The hand prints: a pool of slime on the art table.

#include "kit/kit.h"
#include "kit/slime_play.h"
#include "play/hand_prints/hand_script.h"
#include "shared/eat_script2.h"
#include "shared/end_button.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr Folder art{"play/hand_prints"};

// The print has an order of its own, so that the mask can be limited to it.
enum Order { kSlime = 0, kPrint, kHand };

// It lies hidden under the hand at first, and sinks in as the hand presses.
Prop print_template() {
  // A new print starts at 0.85 of its size and swells to 1.08 within 0.3 seconds.
  return spawn("Print")
      .picture(made_slime(art, "print"), kPrint)
      .masked(Masking::InsideMasks)
      .clip(Clip(0.3f).track(Channel::PoseScale, {{0, 0.85f}, {0.3f, 1.08f}}))
      .as_template();
}

}  // namespace

void build_hand_prints() {
  set_scenery(art("art_table"));
  const Sprite look = made_slime(art, "slime");
  handScript& controller = add_controller<handScript>();
  // Both lists are filled by for_every_colour, so that one colour index can serve the slime and
  // its print.
  controller.Layers = for_every_colour(look);
  controller.handsprefab = for_every_colour<Object>(print_template());

  // handScript::on_start finds this object by the name "Flav" to give it the chosen colour.
  const Prop slime = spawn("Flav").at({0, -0.75f}).picture(look, kSlime).box({5, 3.2f});
  // The mask has the slime's outline and covers the order kPrint alone: a print that reaches over
  // the edge is cut off there, while the hand above stays whole.
  slime.with<SpriteMask>(look, kPrint, kPrint);
  EatScript2& printer = slime.add<EatScript2>();
  printer.Flav = slime;
  printer.hand = spawn("hand").at({0, 1.32f}).picture(kProps("arm"), kHand).clip(bob());
  printer.squeez = spawn("squeez").sound(sfx("squish_3"));
  printer.Container = slime.spawn("Container");
  printer.next = next_button("next", controller.object(), "N");
  printer.home = home_button(controller.object(), "Btn", kEndHome).with<TweenAnimation>(beckon);
  printer.ActionDownEvent.subscribe(zembra::click);

  guide(printer.next, Gesture::tap());
  guide(slime, Gesture::tap());
}

}  // namespace gloop
