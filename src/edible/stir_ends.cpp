// MixingStop's handlers for the edible scenes.

#include "edible/candy_pot/sugar_mix.h"
#include "edible/drag_eadible.h"
#include "edible/rolling/rolling.h"
#include "shared/mixing_stop.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

// The common end of a stir. The tool loses its drag and its collider before it is sent out, so a
// finger cannot catch it on the way.
void put_tool_away(std::string_view name, const Object& mix, std::string_view bar) {
  find("Tp1").particles().stop();
  find("MixingSound").audio().stop();
  const Object tool = find(name);
  tool.remove<DragEadible>();
  tool.remove<BoxCollider>();
  stop_look(mix);
  send_out(tool, 10);
  find(bar).destroy();
}

// Tool, vessel and bar are found by name, so these strings must match the names given where the
// scene is built.
void finish_stir(std::string_view tool, std::string_view vessel, const Object& mix,
                 std::string_view bar = "Bar") {
  put_tool_away(tool, mix, bar);
  bounce(find(vessel), 0.2f);
  zembra::splendid();
  zembra::particles_1();
}

}  // namespace

void MixingStop::EadibleSlime() {
  finish_stir("Mixer", "bowl", find("Mixing"));
  bring_in_next();
}

void MixingStop::EadibleSlime1() {
  finish_stir("Mixer1", "pan", find("mix-1"));
  bring_in_next();
}

void MixingStop::EadibleSlime2() {
  finish_stir("Mixer2", "bowl", find("mix-1"));
  // This step does not bring in the next button: it opens a panel instead. SugarMixScript must be
  // on an active object, or the search throws a StepFailure.
  find_component<SugarMixScript>().Panel.activate();
}

void MixingStop::EadibleSlime3() {
  finish_stir("Mixer3", "bowl", object(), "Bar1");
  bring_in_next();
}

void MixingStop::StopColorOreo() {
  put_tool_away("Bottle", object(), "Bar");
  object().set_scale(kRolledOut);
  zembra::amazing_u();
  zembra::particles_1();
  // Brings the cutter from x = -8 to the place of the first round; ColorOreo moves it to the other
  // two.
  slide_in("cutter", -0.88f, Ease::InOutBack);
}

void MixingStop::StopSugar() {
  object().destroy();
  zembra::particles_2();
  zembra::amazing();
  find("slime-1").move_y(0, 1).ease(Ease::OutBack);
}

}  // namespace gloop
