#include "shared/mixing_stop.h"

#include "shared/drag_base.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

// The end of a stir in the frying pan: the spoon leaves, and "next" shows.
void finish_pan_stir(std::string_view tool, std::string_view sound) {
  const Object spoon = find(tool);
  spoon.remove<DragBase>();
  spoon.move_x(8, 1);
  reveal(find("next"));
  zembra::particles_1();
  find(sound).audio().pause();
}

}  // namespace

MixingStop::MixingStop() {
  handle("Stopmixing", &MixingStop::Stopmixing);
  handle("ColorMixingStop", &MixingStop::ColorMixingStop);
  handle("Halostop", &MixingStop::Halostop);

  handle("StopSign", &MixingStop::StopSign);
  handle("Theeepa", &MixingStop::Theeepa);
  handle("RedGli", &MixingStop::RedGli);
  handle("StopSlime", &MixingStop::StopSlime);

  // The slime activities.
  handle("StopBubble", &MixingStop::StopBubble);
  handle("StopSlimeMix", &MixingStop::StopSlimeMix);
  handle("Theeepa1", &MixingStop::Theeepa1);

  // Glitter.
  handle("GliSpoon", &MixingStop::GliSpoon);
  handle("StopShake1", &MixingStop::StopShake1);

  // Floral and magnetic.
  handle("StopFloral", &MixingStop::StopFloral);
  handle("StopMagnet", &MixingStop::StopMagnet);

  // Frozen.
  handle("FrozenStop1", &MixingStop::FrozenStop1);
  handle("FrozenStop2", &MixingStop::FrozenStop2);
  handle("FrozenStop3", &MixingStop::FrozenStop3);

  // Watermelon.
  handle("GliVanish", &MixingStop::GliVanish);
  handle("StopGummy", &MixingStop::StopGummy);

  // Make-up and cosmetics.
  handle("StopMakeUp", &MixingStop::StopMakeUp);
  handle("StopCosmeticHand", &MixingStop::StopCosmeticHand);

  // Pop-it.
  handle("PopColors0", &MixingStop::PopColors0);
  handle("PopColors1", &MixingStop::PopColors1);
  handle("PopColors2", &MixingStop::PopColors2);
  handle("PopColors3", &MixingStop::PopColors3);

  // The edible slimes.
  handle("EadibleSlime", &MixingStop::EadibleSlime);
  handle("EadibleSlime1", &MixingStop::EadibleSlime1);
  handle("EadibleSlime2", &MixingStop::EadibleSlime2);
  handle("EadibleSlime3", &MixingStop::EadibleSlime3);
  handle("StopColorOreo", &MixingStop::StopColorOreo);
  handle("StopSugar", &MixingStop::StopSugar);
}

void settle_mix(const Object& mix) {
  hold_mix(mix);
  mix.turn_to(0, 3);
}

void MixingStop::Stopmixing() {
  const Object mix = find("Mixing");
  const Object pan = find("frypan");
  stop_look(mix);
  finish_pan_stir("Spoon", "SaladS");
  play_stream(find("PMain"));
  mix.set_parent(pan);
  pan.move_x(0, 1).ease(Ease::InOutBack);
  bounce(pan, 0.2f);
}

void MixingStop::ColorMixingStop() {
  stop_look(object());
  finish_pan_stir("SpoonA", "SpoonSound");
}

void MixingStop::Halostop() {
  find("MixingSound").audio().pause();
  find("SpoonA").destroy();
  stop_look(object());
  find("bowl").move_x(0, 1);
  zembra::amazing();
  zembra::particles_1();
  slide_in("next", 4, Ease::InOutBack);
}

void MixingStop::StopSign() {
  if (!second_call()) return;
  object().clips().disable();
  object().hide();
}

void MixingStop::StopSlime() {
  object().clips().disable();
  object().set_scale({1, 1});
}

void MixingStop::GliSpoon() {
  find("Spoon").destroy();
  find("Mixing").audio().stop();
  stop_look(object());
  const Object bowl = find("bowl");
  bowl.move_x(0, 1);
  bounce(bowl, 0.1f, 2);
  slide_in("next", 4, Ease::InOutBack);
  zembra::particles_1();
  zembra::amazing();
}

void MixingStop::StopFloral() {
  find("mixer-spoon").destroy();
  settle_mix(find("Fani"));
  find("MixingSound").audio().pause();
  zembra::very_good();
  zembra::particles_1();
  slide_in("next1", 3.9f, Ease::InOutBack);
}

void MixingStop::StopMagnet() {
  find("HAND").destroy();
  settle_mix(find("mix-1"));
  find("MixingSound").audio().pause();
  slide_in("next", 3.82f);
  zembra::very_good();
  zembra::particles_1();
}

void MixingStop::StopMakeUp() {
  find("SpoonMakeUp").destroy();
  find("MixingSound").audio().stop();
  hold_mix(find("Ani", game().Makeupint));
  praise();
  zembra::particles_2();
  slide_in("next", 4, Ease::Linear);
}

}  // namespace gloop
