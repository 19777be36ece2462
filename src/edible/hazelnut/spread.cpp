#include "edible/hazelnut/spread.h"

#include "edible/drag_eadible.h"
#include "shared/steps.h"
#include "shell/touch_button.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr int kCandyPotEntry = 32;  // of the loading screen's table

}  // namespace

NutellaScene::NutellaScene() {
  handle("NutellaOpen", &NutellaScene::NutellaOpen);
  handle("KnifeClick", &NutellaScene::KnifeClick);
}

void NutellaScene::on_start() {
  hop_to(StartObjs.at(0), {-2.14f, 0}, 1, 1).ease(Ease::OutBack);
  hop_to(StartObjs.at(1), {2.39f, 0}, 1, 1).ease(Ease::OutBack).delay(1);
}

void NutellaScene::NutellaOpen() {
  find("hand").hide();
  zembra::but_off(NutellaBottle);
  hop_to(NutellaBottle.child(1), {10, 0}, 2, 1);
  hop_to(knife, kKnifeInJar, 2).delay(1);
}

Sequence NutellaScene::KnifeClick() {
  // A press that began as the knife's button went off, from a finger that landed beside the one
  // that took the scoop, comes too late: the scoop is on its way, or the jar is scraped clean.
  if (!knife.get<TouchButton>().enabled() || A >= std::ssize(NutellaSp)) co_return;
  zembra::hit(knife.child(0));
  find("hand1").hide();
  find("hand2").show();
  zembra::but_off(knife);
  knife.punch_rotation({37, 0, 0}, 1, 2).ease(Ease::Linear);
  co_await seconds(0.5f);

  knife.child(0).show();
  hand_out<DragEadible>(knife);
  NutellaBottle.child(2).sprite().set(NutellaSp.at(A++));
}

void NutellaScene::Next() { load_through_loading_screen(kCandyPotEntry); }

void NutellaBowlCollision::on_trigger_enter(Object item) {
  if (item.name() == "Knife") run(receive_scoop(item));
}

Sequence NutellaBowlCollision::receive_scoop(Object knife) {
  find("hand2").hide();
  accept(knife);
  hop_to(knife, {-0.84f, 1.2f});
  co_await seconds(1);

  tilt_to(knife, 65, 0.5f);
  find("Drop").audio().play();
  co_await seconds(0.5f);

  knife.child(0).hide();
  Nuetellain.at(A++).show();
  bounce(object(), 0.2f);
  co_await seconds(1);

  hop_to(knife, PreviousPosition);
  knife.turn_to(kKnifeAngle, 1).ease(Ease::Linear);
  co_await seconds(1);

  if (A >= kScoops) {
    hand_over_to_mixer(knife);
  } else {
    find("hand1").show();
    zembra::but_on(knife);
    knife.collider().enable();
  }
}

void NutellaBowlCollision::hand_over_to_mixer(const Object& knife) const {
  object().move_x(0, 1).ease(Ease::InBack);
  knife.destroy();
  send_out(find("Nutella"), 10, 1, Ease::InBack);
  praise();
  zembra::particles_1();
  find("Mixer").move_x(0.78f, 1).ease(Ease::OutBack);
  close_drop_zone(object());
}

}  // namespace gloop
