/*
 * Holds the timed steps that the scenes share: scissors open a pack, the pack is poured out and
 * leaves, and oil follows. The sequences start their tweens and then wait for a time of their own,
 * so a changed duration may need a change to the wait as well.
 */
#include "edible/edible_step.h"

#include "shared/drag_base.h"
#include "shared/steps.h"
#include "shell/zembra.h"

namespace gloop {

void bring_in_next() { slide_in("next", 3.8f, Ease::OutBack); }

void tip_over(const Object& item, Vec2 point, float tilt) {
  accept(item);
  hop_and_tilt(item, point, tilt);
}

Sequence await_scissors(Object pack, Vec2 point, Object scissors, Vec2 scissors_point) {
  accept(pack);
  hop_to(pack, point, 0.5f);
  scissors.move_to(scissors_point, 1).ease(Ease::OutBack).delay(1);
  // One second of delay and one of travel: the button goes on as the scissors arrive.
  co_await seconds(2);
  zembra::but_on(scissors);
}

Sequence PackStep::cut_open(Object pack, std::string sound, float tilt) {
  // Keeps further taps off the scissors once the cut has begun.
  Scissor.collider().disable();
  Scissor.sprite().set(KainchiSp);
  pack.sprite().set(MarshSp);
  find(sound).audio().play();
  zembra::hit(Scissor);
  co_await seconds(0.5f);

  send_out(Scissor, -8, 1, Ease::InBack);
  tilt_to(pack, tilt).delay(0.5f);
  co_await seconds(0.5f);
}

void PackStep::discard(const Object& pack) const {
  send_out(pack, 10, 1, Ease::InBack);
  bounce(MainBowl, 0.2f);
}

Sequence MarshmallowStep::pour_marshmallows() {
  co_await cut_open(MarshMellow, "CutSound", kPourTilt);
  play_stream(MarshMellow.child(0));
  // The fade ends after 1 + 3 = 4 seconds, so it still runs for a second after this sequence is
  // over.
  MarshmellowIn.fade_to(1, 3).delay(1);
  co_await seconds(3);
}

void MarshmallowStep::swap_bag_for_oil() const {
  discard(MarshMellow);
  oil.move_x(2.76f, 1).ease(Ease::OutBack).delay(1);
}

Sequence pour_oil(Object bottle, Vec2 point, Object layer) {
  tip_over(bottle, point);
  co_await seconds(1);

  bottle.child(1).hide();
  grow(layer);
  play_stream(bottle.child(0));
  co_await seconds(3);

  bottle.child(0).audio().pause();
  praise();
  send_out(bottle);
}

}  // namespace gloop
