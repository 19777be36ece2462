#include "slime_recipes/glitter/drag_gli.h"

#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr int kItemCount = 7;

}  // namespace

void DragGli::picked_up() {
  game().Name = object().tag();
  find(game().Name).clips().enable();
  turn(true);
}

void DragGli::let_go() {
  const Vec3 dropped_at = drag_point();
  go_back();
  if (object().tag() == game().Name) {
    const Object place = find(game().Name);
    place.clips().disable();
    place.hide();
    if (place.sprite().bounds().contains(dropped_at)) put_in(place);
  }
  turn(false);
}

void DragGli::put_in(const Object& place) const {
  zembra::hit(place);
  zembra::click();
  if (++game().Gliintval >= kItemCount) {
    game().Gliintval = 0;  // from here on it is the number of the jar
    log("Next");
    slide_in("next", 2.97f, Ease::OutBack).delay(1);
  }
  object().hide();
  take(object());  // or the unseen item could be placed, and counted, again
  place.child(0).show();
  bounce(place.child(0), object().tag() == "U5" ? 0.05f : 0.3f).ease(Ease::OutBounce);
}

// The two long items lie one way in the box and the other way in their places.
void DragGli::turn(bool held) const {
  const auto turn_to = [this](float angle) { object().turn_to(angle, 0.5f).ease(Ease::Linear); };
  if (object().tag() == "U3") turn_to(held ? -90 : 0);
  if (object().tag() == "U5") turn_to(held ? 0 : 90);
}

}  // namespace gloop
