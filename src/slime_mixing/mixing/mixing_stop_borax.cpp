/*
 * Ends the three stirs that follow the pan, each through an event sent by a clip. A handler
 * removes the tool, stops the clip and its sound, and opens the next step: the cup's "next", the
 * borax for the bowl, or "next1" after the kneading.
 */
#include "slime_mixing/mixing/mixing_stop_borax.h"

#include "shared/steps.h"
#include "shell/zembra.h"
#include "slime_mixing/mixing/borax_vessels.h"
#include "slime_mixing/mixing/slime_mixing.h"

namespace gloop {
namespace {

constexpr float kNextX = 3.82f;

void finish_bowl_stir(std::string_view tool) {
  find(tool).destroy();
  find("mix-3").clips().disable();
  find("Part1").particles().stop();
  find("MixingSound").audio().pause();
  praise();
}

}  // namespace

MixingStopBorax::MixingStopBorax(Object bar) : Bar(bar) {
  handle("StopBorax", &MixingStopBorax::StopBorax);
  handle("StopSlime1st", &MixingStopBorax::StopSlime1st);
  handle("StopSlime2nd", &MixingStopBorax::StopSlime2nd);
}

void MixingStopBorax::StopBorax() {
  Bar.destroy();
  find("spoon").destroy();
  find("WaterJug1").clips().disable();
  move_to_middle(find("Cup"));
  slide_in("next", kNextX);
  find("MixingSound1").audio().stop();
  praise();
  zembra::particles_2();
}

void MixingStopBorax::StopSlime1st() {
  log("First");
  finish_bowl_stir("spoon-mix");
  // Held rather than destroyed, unlike in the other two handlers.
  hold_bar(Bar);
  find_component<SlimeBowlCol>().bring_in(SlimeBowlCol::kBorax);
  // Lets begin_glue_bowl_stir() return true once more, for the next stir.
  find_component<SlimeMixing>().CheckAni = false;
  zembra::particles_2();
}

void MixingStopBorax::StopSlime2nd() {
  log("Second");
  finish_bowl_stir("HandSlime");
  Bar.destroy();
  zembra::particles_1();
  slide_in("next1", kNextX);
}

}  // namespace gloop
