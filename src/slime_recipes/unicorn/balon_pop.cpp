/*
 * Pops a tapped balloon and sends its parts to their places. Balloon::pop() does what the balloons
 * share; the let_out() of each kind then moves the parts and starts the next step. The parts
 * change their parent to the body or a slot before a balloon is destroyed, so they outlive it.
 */
#include "slime_recipes/unicorn/balon_pop.h"

#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"
#include "slime_recipes/unicorn/mold_col.h"

namespace gloop {
namespace {

// Gives the hop.
Tween join(const Object& part, const Object& parent, Vec2 place, float scale) {
  // The parent must be set first, since beside() reads `place` in the new parent's units.
  part.set_parent(parent);
  part.scale_to({scale, scale}, 1).ease(Ease::InOutBack);
  return hop_to(part, beside(part, place), 0.5f);
}

// The parts hop to the slots from "icon-bg (first_slot)" on.
Sequence shelve_parts(std::vector<std::string> names, int first_slot, float scale) {
  // With a first slot of 5, Eye goes to 5, Ear to 6 and Unicorn to 7.
  int slot = first_slot;
  for (const std::string& name : names) {
    const Object part = find(name);
    join(part, find("icon-bg (" + std::to_string(slot) + ")"),
         slot == first_slot ? kFirstInSlot : kLaterInSlot, scale);
    part.turn_to(kSlotAngle, 1).ease(Ease::Linear);
    ++slot;
  }
  co_await seconds(0.5f);

  for (const std::string& name : names) zembra::hit(name);
  praise(kUnicornVoices);
}

}  // namespace

Sequence Balloon::pop() {
  object().hide();
  // Without its collider the hidden balloon can't be tapped again during the waits.
  object().collider().disable();
  zembra::hit(object());
  object().audio().play();
  co_await seconds(0.5f);
  co_await let_out();
}

Sequence BalonPop::let_out() {
  const Object body = find("Image (1)");
  const Object mould = find("Mould0");
  join(find("Foot1"), body, kFirstFoot, 1).on_complete(this, &BalonPop::BalonDone);
  join(find("Foot2"), body, kSecondFoot, 1);
  mould.remove<MoldCol>();
  mould.remove<BoxCollider>();
  // The feet take 1 second to reach their size, so they have settled before the body moves off.
  co_await seconds(1.5f);

  object().destroy();
  clear_dabs();
  hop_to(mould, {-3.67f, 2.22f}, 1, 1).on_complete(this, &BalonPop::Ba);
  mould.scale_to({0.53f, 0.53f}, 2).ease(Ease::InOutBack);
  tilt_to(mould, -83.55f, 2);
  // The first rubbing leaves 19 here. The next stage ends only on finding exactly 15, so it must
  // count from 0.
  game().CountRay = 0;
  bring_mould("Mould1", {-0.19f, -0.69f}, 0);
}

void BalonPop::BalonDone() { zembra::hit("Foot1"); }

void BalonPop::Ba() { cheer(find("Mould0")); }

Sequence BalonPop1::let_out() {
  const std::vector<std::string> wings{"Gli1", "Gli2"};
  co_await shelve_parts(wings, 3, kWingScale);
  object().destroy_after(1);
  lower_balloon(find("Ballon2"), 1);
}

Sequence BalonPop2::let_out() {
  const std::vector<std::string> features{"Eye", "Ear", "Unicorn"};
  co_await shelve_parts(features, 5, 1);
  co_await seconds(1);

  praise(kUnicornVoices);
  zembra::particles_1();
  slide_in("next", 4, Ease::InOutBack).delay(1);
}

}  // namespace gloop
