/*
 * Brings in the bowl and spoon, and sends each recipe out by the handler whose name the next
 * button was given. In between, Halostop ends the stir: it clears the spoon away and slides in
 * that button.
 */
#include "slime_mixing/first_stir/halo_mixing.h"

#include "shared/mixing_stop.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr int kHalloweenToppings = 11;

}  // namespace

Halomixing::Halomixing() {
  handle("Next", &Halomixing::Next);
  handle("NextMermaid", &Halomixing::NextMermaid);
  handle("NextMerMaid", &Halomixing::NextMerMaid);
}

void Halomixing::on_start() {
  // Items and MoveStp are paired by index and need two entries each, as at() throws otherwise.
  hop_to(Items.at(0), MoveStp.at(0), 2).delay(0.2f);
  hop_to(Items.at(1), MoveStp.at(1), 2).delay(0.6f);
}

void Halomixing::on_frame() { leave_on_back_key(); }

void Halomixing::Next() { load_scene(kHalloweenToppings); }

void Halomixing::NextMermaid() { load_next_scene(); }

void Halomixing::NextMerMaid() {
  game().ChoclateSlime = true;
  load_scene(kActivityHub);
}

void MixingStop::Halostop() {
  find("MixingSound").audio().pause();
  find("SpoonA").destroy();
  stop_look(object());
  find("bowl").move_x(0, 1);
  zembra::amazing();
  zembra::particles_1();
  slide_in("next", 4, Ease::InOutBack);
}

}  // namespace gloop
