/*
 * Plays the mixing scene as a chain of timed steps. ItemJump brings in the bowl and the bottle,
 * the bottle's touch on the bowl starts the pour, and the pour ends by lowering "HAND" for the
 * kneading. StopMagnet then closes the step and slides in "next", which leads to the activity hub.
 */
#include "slime_recipes/magnetic/magnetic_mixing.h"

#include "shared/drag_base.h"
#include "shared/mixing_stop.h"
#include "shared/steps.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {

Sequence MagneticMixing::ItemJump() {
  for (const int i : {0, 1}) {
    co_await seconds(0.5f);
    hop_to(Items.at(i), PSTS.at(i));
  }
}

void MagneticMixing::Next() { load_scene(kActivityHub); }

void MagneticMixing::on_frame() { leave_on_back_key(); }

void BowlMagnet::on_trigger_enter(Object other) {
  if (other.tag() == "IronPar") run(pour(other));
}

Sequence BowlMagnet::pour(Object bottle) {
  accept(bottle);
  co_await seconds(0.5f);

  hop_and_tilt(bottle, {-0.61f, 0.85f}, 64.987f, 0.4f);
  co_await seconds(0.5f);

  find("ParticleBottle").hide();
  // Child 1 is the stream, spawned after "ParticleBottle".
  play_stream(bottle.child(1));
  co_await seconds(0.5f);

  grow(object().child(1));
  co_await seconds(2.5f);

  find("HAND").move_y(2.3f, 1).ease(Ease::InOutBack);
  send_out(bottle, 7);
  // These removals come last because the steps above still work through this object.
  object().remove<BoxCollider>();
  remove();
}

void MixingStop::StopMagnet() {
  find("HAND").destroy();
  settle_mix(find("mix-1"));
  find("MixingSound").audio().pause();
  slide_in("next", 3.82f);
  zembra::very_good();
  zembra::particles_1();
}

}  // namespace gloop
