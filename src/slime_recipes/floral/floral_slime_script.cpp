/*
 * Takes the floral slime from the machine to the pan: next clears the old view and makes the bowl
 * draggable, SlimeCollide pours the bowl when it touches, and StopFloral ends the mixing and
 * slides in the last button. These steps find their objects by name, so the names in the scene
 * must match.
 */
#include "slime_recipes/floral/floral_slime_script.h"

#include "shared/drag.h"
#include "shared/mixing_stop.h"
#include "shared/steps.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {

FloralSlimeScript::FloralSlimeScript() {
  handle("next", &FloralSlimeScript::next);
  handle("Next1", &FloralSlimeScript::Next1);
}

Sequence FloralSlimeScript::find_objects() {
  // The members below are set only after this short wait, and next relies on them.
  co_await seconds(0.01f);
  Bowl1 = find("Bowl1");
  Bg = find("bg");
  Slimepan = find("SlimePan");
  Next111 = find("Next");
  Machine = find("Machine");
  Mask2 = find("Mask2");
  FoloralPowder = find("Floral-powder");
}

void FloralSlimeScript::on_frame() { leave_on_back_key(); }

Sequence FloralSlimeScript::next() {
  Next111.collider().disable();  // a second press would give the bowl a second drag
  Bowl1.add<Drag>();
  co_await seconds(0.5f);

  Bg.sprite().set(Bgss);
  hop_to(Slimepan, {-1.4f, 0});
  hop_to(Bowl1, {3.21f, 0});
  Next111.destroy();
  Machine.destroy();
  co_await seconds(1);

  // The mask that uncovered the powder now holds it, and will slide off it in the pour.
  Mask2.set_position(Bowl1.position());
  FoloralPowder.sprite().masking = Masking::InsideMasks;
}

void FloralSlimeScript::Next1() { load_scene(kActivityHub); }

void SlimeCollide::on_trigger_enter(Object other) {
  if (other.name() == "Bowl1") run(pour(other));
}

Sequence SlimeCollide::pour(Object bowl) {
  accept(bowl);
  hop_and_tilt(bowl, {-0.36f, 1.31f}, 39.47f, 0.5f, 1);
  co_await seconds(1);

  play_stream(find("BP"));
  find("Fani").scale_to({1, 1, 1}, 3).ease(Ease::Linear);
  find("Mask2").move_local_to({-2.06f, -0.29f}, 2).ease(Ease::Linear);
  // Covers the three-second growth of Fani and the two-second slide of the mask, so the bowl
  // leaves only when both are over.
  co_await seconds(3);

  send_out(bowl, 8, 1, Ease::Linear);
  hop_to(find("mixer-spoon"), {2.08f, -1}, 1, 1).delay(1);
}

void MixingStop::StopFloral() {
  find("mixer-spoon").destroy();
  settle_mix(find("Fani"));
  find("MixingSound").audio().pause();
  zembra::very_good();
  zembra::particles_1();
  slide_in("next1", 3.9f, Ease::InOutBack);
}

}  // namespace gloop
