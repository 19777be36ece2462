/*
 * Brings in the bowl and the colour bottle, and on "Next" sets CheckGli and leaves through the
 * loading screen.
 */
#include "slime_recipes/glitter/gli_script.h"

#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"

namespace gloop {
namespace {

constexpr int kActivityHubEntry = 28;

}  // namespace

void Gliscript::on_start() {
  game().CheckGli = false;
  // pour_colour() uses this as an index, so it must start from the first colour.
  game().FlavColor = 0;
  hop_to(find("bowl"), {-2.7f, -0.36f}, 0.5f);
  hop_to(find("GreenBottle"), {3.3f, 0}, 0.5f).delay(0.5f);
}

void Gliscript::on_frame() { leave_on_back_key(); }

void Gliscript::Next() {
  game().CheckGli = true;
  game().CheckHalo = false;
  load_through_loading_screen(kActivityHubEntry);
}

}  // namespace gloop
