/*
 * Fills a mould from the jug and makes it ready for rubbing. The jug's entry starts fill(), which
 * pours, calls arm() and gives the jug back. Counted from the entry, the slime flows from second 1
 * to 4, rubbing can start at 5 and the jug is handed out at 7.
 */
#include "slime_recipes/unicorn/mold_col.h"

#include "shared/drag.h"
#include "shared/raycast_check.h"
#include "shell/zembra.h"

namespace gloop {

void MouldFill::on_trigger_enter(Object other) {
  // On the scene: a quick child pops the balloon, which removes this component, before the jug has
  // been handed back.
  if (other.tag() == "Tag1") run_on_scene(fill(other));
}

Sequence MouldFill::fill(Object jug) {
  if (ways_.effects) {
    zembra::click();
    zembra::hit(jug);
  }
  take(jug);
  // With the trigger off, the jug can't start a second filling.
  object().collider().disable();
  hop_to(jug, kJugPours, 0.5f);
  co_await seconds(1);

  const Object spout = jug.child(1);
  const Object slime = jug.child(2);
  slime.move_local_to({-2.89f, -2.59f}, 3).ease(Ease::Linear);
  spout.particles().play();
  if (ways_.pouring_sound) spout.audio().play();
  object().child(0).fade_to(1, 3);
  co_await seconds(3);

  if (ways_.effects) zembra::particles_3();
  hop_to(jug, {8, 0}, 0.5f);
  slime.move_local_to({}, 3).ease(Ease::Linear).delay(2);
  co_await seconds(1);

  arm();
  co_await seconds(2);

  // The component may be gone by now, so only `jug` may be used after the wait.
  hand_out<Drag>(jug);
}

void MouldFill::arm() const {
  find("hand").show();
  object().remove<Body>();
  (find_component<UnicornHorseMaking>().*ways_.grid).activate();
  object().child(1).fade_to(1, 0);

  const Object filling = object().child(0);
  // The dabs are masks: from here on they cut holes in the filling, and the cast piece shows
  // through.
  filling.sprite().masking = Masking::OutsideMasks;
  filling.get<RaycastCheck>().enable();
  filling.collider().enable();
}

}  // namespace gloop
