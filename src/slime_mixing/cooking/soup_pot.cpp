#include "slime_mixing/cooking/soup_pot.h"

#include "shared/drag_base.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/zembra.h"
#include "slime_mixing/mixing/dragmix2.h"

namespace gloop {
namespace {

void end_stir(std::string_view tool, const Object& mix, std::string_view sound) {
  take(find(tool));
  send_out(find(tool));
  stop_look(mix);
  find(sound).audio().pause();
  zembra::hit(mix);
  praise();
}

}  // namespace

// A stir clears the pot's layers away only while this flag is down, and it outlasts the scene.
void SoupPot::on_start() { game().Anim = false; }

void SoupPot::on_frame() { leave_on_back_key(); }

void SoupPot::onions_fried() {
  end_stir("Spoon", find("Mixing"), "SaladS");
  run(tip_in(find("CornBowl"), "CornTask"));
}

void SoupPot::potatoes_stirred() {
  end_stir("SpoonA", find("Animation", Dragmix2::flavour()), "SpoonSound");
  game().Anim = false;
  find("Steam").particles().play();
  object().audio().play();
  // From here on it is the grinder that makes this sound.
  find("SpoonSound").audio().stop();
  find("SpoonSound").audio().clip = sfx("machine");
  run(tip_in(find("CheeseBowl"), "CheeseTask"));
}

Sequence SoupPot::tip_in(Object bowl, std::string task) {
  hop_to(bowl, kBowlPourPoint, 0.5f, 1);
  co_await seconds(1.2f);
  bowl.turn_to(kBowlPourTilt, 0.5f);
  co_await seconds(0.5f);
  bowl.send(task);
}

void SoupPot::on_trigger_enter(Object other) {
  if (other.name() == "salt") run(season(other));
}

Sequence SoupPot::season(Object salt) {
  take(salt);
  zembra::click();
  hop_to(salt, {-0.3f, 2.8f}, 0.3f);
  salt.turn_to(170, 0.5f);
  co_await seconds(0.5f);

  play_stream(salt.child(0));
  salt.move_y(2.55f, 0.125f).loops(12, Loop::Yoyo);
  co_await seconds(1.7f);

  send_out(salt, -8);
  Dragmix2::PlayEffetcs();
  find("bowlPotato").move_x(-1.59f, 0.5f).delay(0.7f);
}

void SoupPot::soup_ground() {
  end_stir("SpoonB", find("lastAnimation"), "SpoonSound");
  zembra::particles_2();
  run(lay_the_table());
}

// The pot is lifted aside, where it gives way to its twin that can be carried.
Sequence SoupPot::lay_the_table() {
  find("Steam").particles().stop();
  object().audio().stop();
  find("OilBottle").destroy();  // its stream bears the same name as the saucepan's
  co_await seconds(1);

  hop_to(object(), saucepan.position(), 1, 0.8f);
  object().scale_to(saucepan.scale(), 0.8f);
  send_out(find("Hob"), -9);
  co_await seconds(0.8f);

  find("Setting").move_x(0, 0.8f).ease(Ease::OutBack);
  co_await seconds(0.8f);

  saucepan.activate();
  object().set_scale({});
}

}  // namespace gloop
