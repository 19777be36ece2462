/*
 * Takes the dish from filling to serving: the bag and the oil go in, the dish slides into the
 * oven, the dial starts the timer, and the baked dish comes out again. Collisions start the first
 * half and button presses the second. A press switches off its own button, and the button for the
 * following stage goes on only after the waits that cover the moves before it.
 */
#include "edible/oven/bake_eatable.h"

#include "shared/steps.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr Vec2 kPourPoint{0.17f, 1.57f};
// The oven's place at the left and the dish's at the right: the two stand like this before the
// baking, and return to the same x when the dish is served.
constexpr float kOvenAside = -1.91f;
constexpr float kBowlAside = 2.79f;

}  // namespace

BakeEatable::BakeEatable() {
  handle("Kainchi", &BakeEatable::Kainchi);
  handle("BowlClick", &BakeEatable::BowlClick);
  handle("clickbtn", &BakeEatable::clickbtn);
}

Sequence BakeEatable::Kainchi() {
  co_await pour_marshmallows();
  MarshMellow.child(0).audio().pause();
  zembra::amazing();
  swap_bag_for_oil();
}

Sequence BakeEatable::BowlClick() {
  const Object door = Oven.child(0);
  find("hand").hide();
  door.move_local_x(-7, 1);
  zembra::but_off(MainBowl);
  zembra::hit(MainBowl);
  // As a child of the oven the dish rides along when the oven moves to the middle; its own move
  // inside is then in the oven's coordinates.
  MainBowl.set_parent(Oven);
  MainBowl.move_local_to({-0.41f, -0.26f}, 1).ease(Ease::Linear).delay(0.5f);
  door.move_local_x(kDoorShut, 1).delay(1);
  Oven.move_to({0, 0}, 1).ease(Ease::InBack).delay(2);
  // Covers the whole chain: the dish goes in from 0.5 to 1.5 s, the door shuts from 1 to 2 s, and
  // the oven moves from 2 to 3 s.
  co_await seconds(4);

  find("hand1").show();
  zembra::but_on(OvenBtn);
}

Sequence BakeEatable::clickbtn() {
  find("hand1").hide();
  zembra::but_off(OvenBtn);
  OvenBtn.turn_to(180, 1).ease(Ease::Linear);
  co_await seconds(2);
  co_await bake();
  co_await serve();
}

Sequence BakeEatable::bake() {
  const Object marker = Bar.child(0).child(0);
  Bar.activate();
  marker.move_local_x(kTimerEnd, 5).ease(Ease::Linear);
  marker.child(0).particles().play();
  find("Alarm").audio().play();
  OvenBtn.turn_to(0, 3).ease(Ease::Linear);
  Oven.clips().enable();
  MainBowl.child(3).fade_to(1, 3).delay(1);
  co_await seconds(1);

  MainBowl.child(2).fade_to(0, 2);
  MainBowl.child(1).fade_to(0, 2);
  // With the second above this makes 5 s, the length of the marker's run, so the bell rings as the
  // marker arrives.
  co_await seconds(4);

  find("Alarm").audio().pause();
  find("Ding").audio().play();
  Bar.deactivate();
  Oven.clips().disable();
  Oven.child(2).hide();
}

Sequence BakeEatable::serve() {
  hop_to(Oven, {kOvenAside, 1.16f}, 1, 1).ease(Ease::OutBack).delay(1);
  co_await seconds(1);

  Oven.child(0).move_local_x(-5.43f, 1);
  // The oven's hop was delayed by a second and is due now; under another parent the dish is not
  // carried off with it.
  MainBowl.set_parent(object());
  hop_to(MainBowl, {kBowlAside, -0.61f}, 1, 1).delay(1);
  co_await seconds(1);

  zembra::particles_1();
  zembra::splendid();
  Smoke.particles().play();
  bring_in_next();
}

void MarshmellowCol::on_trigger_enter(Object item) {
  if (item.name() == "Marshmallow") run(await_scissors(item, kPourPoint, Kainchi, {-0.94f, 2.02f}));
  if (item.name() == "Oil") run(take_oil(item));
}

Sequence MarshmellowCol::take_oil(Object bottle) {
  co_await pour_oil(bottle, kPourPoint, object().child(2));
  object().move_x(kBowlAside, 1).ease(Ease::InBack);
  Oven.move_x(kOvenAside, 1).ease(Ease::OutBack).delay(1);
  co_await seconds(2);

  find("hand").show();
  zembra::but_on(object());
}

}  // namespace gloop
