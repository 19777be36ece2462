/*
 * Fills the jar numbered Gliintval from the bottle that enters its trigger, then has the cap
 * brought in, and turns presses on the closed jar into shaking and resting.
 */
#include "slime_recipes/glitter/gli_col.h"

#include "shared/drag_base.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"
#include "slime_recipes/glitter/gli_main.h"

namespace gloop {

void GliCol::on_trigger_enter(Object item) {
  if (item.name() == "blue") run(pour(item));
}

Sequence GliCol::pour(Object bottle) {
  const int jar = game().Gliintval;
  accept(bottle);
  hop_and_tilt(bottle, {-1.57f, 1.76f}, 104.319f, 1, 1);
  co_await seconds(0.5f);

  // The streams are the bottle's children in jar order, so jar 2 gets the third one, the blue.
  play_stream(bottle.child(jar));
  JarItems.at(0).fade_to(1, 3).delay(0.5f);
  bottle.sprite().set(CuttSp.at(jar));
  co_await seconds(3);

  send_out(bottle, 10, 1, Ease::InBack);
  JarItems.at(0).fade_to(0, 3);
  JarItems.at(1).fade_to(1, 3).delay(0.5f);
  find_component<GliMain>().Cap.at(jar).move_x(1.99f, 1).ease(Ease::OutBack).delay(1);
  co_await seconds(4);

  bottle.set_angle(0);
}

void GliCol::on_pointer_down() {
  const GliMain& scene = find_component<GliMain>();
  // Set by BottleCap(), so a press before the jar is closed does nothing.
  if (scene.GliDownCheck) scene.shake(find("Ani", game().Gliintval));
}

void GliCol::on_pointer_up() {
  const GliMain& scene = find_component<GliMain>();
  if (scene.GliDownCheck) scene.rest(object().child(GliMain::kShakingChild));
}

}  // namespace gloop
