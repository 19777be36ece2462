/*
 * Brings one passenger up to a desk and reveals the closing signs when the derived desk calls
 * finish. admit stores the index that passenger() looks up, so it comes before walk_in, whose end
 * runs AnimatorStop and then the derived arrived().
 */
#include "roleplay/airport/desk.h"

#include "kit/orders.h"
#include "roleplay/people.h"
#include "roleplay/signs.h"

namespace gloop {

void Desk::add_end_signs(Vec2 rosette, int scene, Vec2 next, float rosette_size) {
  Indicator = add_done_sign(rosette, true, rosette_size);
  NextBt = add_waiting_next(next, object(), "NextClick", scene);
}

void Desk::admit(int character) {
  PrevSelectedChar = character;
  passenger().activate();
}

void Desk::walk_in(Vec2 spot, float scale) {
  constexpr float kWalkTime = 3;
  const Object walker = passenger();
  walker.clips().enable();
  // Move and scale share one duration and easing, so they end together and one callback will do.
  // The figure keeps its own z.
  walker.move_to({spot.x, spot.y, walker.position().z}, kWalkTime)
      .ease(Ease::Linear)
      .on_complete(this, &Desk::AnimatorStop);
  walker.scale_to({scale, scale, 1}, kWalkTime).ease(Ease::Linear);
}

void Desk::AnimatorStop() {
  passenger().clips().disable();
  arrived();
}

void Desk::finish() const {
  Indicator.activate();
  NextBt.activate();
}

void add_counter(Vec2 top, std::string_view colour, std::string_view clerk) {
  const Prop counter = spawn("Counter").at(top).picture(kAirport("desk", colour), order::kTable);
  counter.spawn("Clerk")
      .at({-0.9f, 0.05f})
      .scaled(0.72f)
      .picture(kPeople("customer", clerk), order::kTable - 1)
      .clip(Clip(3).looping().swing(Channel::PoseAngle, -2, 2));
}

}  // namespace gloop
