/*
 * Plays the oven step from the bowl's arrival to the next button. Ovencol takes the bowl, shuts
 * the door and switches the knob on; a tap on the knob then sends PinRotate to GummyThick, which
 * melts the gummies and brings the bowl out. The two share no fields and look up the same objects
 * by name.
 */
#include "slime_recipes/watermelon/gummy_thick.h"

#include "shared/drag.h"
#include "shell/navigation.h"
#include "shell/zembra.h"
#include "slime_recipes/watermelon/water_melon_col.h"

namespace gloop {

GummyThick::GummyThick() {
  handle("PinRotate", &GummyThick::PinRotate);
  handle("Next", &GummyThick::Next);
}

void GummyThick::on_frame() { leave_on_back_key(); }

Sequence GummyThick::AllObjs() {
  // The scene adds this controller before it makes the bowl, pack and oven, so the names are
  // looked up a moment later.
  co_await seconds(0.01f);
  candypack = find("candy-pack");
  hand = find("hand");
  Pin = find("Pin");
  Liquid = find("Liquid");
  Ovengate = find("OvenGate");
  BowlWatermelon = find("BowlWaterMelon");
  Smoke = find("Smoke");
  Next111 = find("next");
  hop_to(candypack, {3.44f, 0}, 2);
}

Sequence GummyThick::PinRotate() {
  hand.hide();
  // A second tap during the bake must not start another run.
  Pin.collider().disable();
  Pin.turn_by(-130, 4);
  co_await seconds(4);

  Pin.turn_to(0, 4).ease(Ease::Linear);
  // The melt starts 1 s into the knob's 4 s return and lasts 3 s, so both end together and the
  // door opens as the knob reaches its mark.
  co_await seconds(1);

  for (int i = 0; i < kGummyCount; ++i) find("G", i).fade_to(0, 3);
  Liquid.fade_to(1, 3);
  co_await seconds(3);

  Ovengate.move_local_x(kOvenDoorOpen, 1).ease(Ease::Linear);
  hop_to(BowlWatermelon, {2.84f, -0.5f}).delay(2);
  Smoke.particles().play();
  co_await seconds(2);

  zembra::amazing();
  zembra::particles_1();
  Next111.move_x(3.87f, 1).ease(Ease::InOutBack);
}

// --- The oven ---

Sequence Ovencol::find_objects() {
  co_await seconds(0.1f);
  OvenGate = find("OvenGate");
  Hand1 = find("hand1");
  Hand = find("hand");
  Pin = find("Pin");
}

void Ovencol::on_trigger_enter(Object item) {
  if (item.name() == "BowlWaterMelon") run(take_in(item));
}

Sequence Ovencol::take_in(Object bowl) {
  Hand1.hide();
  zembra::hit(bowl);
  take(bowl);
  hop_to(bowl, {-2.35f, 0.42f});
  co_await seconds(0.5f);

  bowl.scale_to({0.92f, 0.92f}, 1).ease(Ease::Linear);
  OvenGate.move_local_x(kOvenDoorShut, 2).ease(Ease::Linear).delay(2);
  object().collider().disable();
  // The door waits 2 s and slides for 2 s, so the knob comes alive just as it shuts.
  co_await seconds(4);

  Hand.show();
  Pin.collider().enable();
}

}  // namespace gloop
