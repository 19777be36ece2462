/*
 * Ties the names that clips call to the handlers that end each step, and defines the two handlers
 * that change only their own object. The constructor makes all the ties, so they exist before a
 * clip can call one.
 */
#include "shared/mixing_stop.h"

namespace gloop {

MixingStop::MixingStop() {
  // The string has to match the name in the clip. The method may be renamed without it, but a
  // changed string cuts the clip off.
  handle("StopSign", &MixingStop::StopSign);
  handle("Theeepa", &MixingStop::Theeepa);
  handle("RedGli", &MixingStop::RedGli);
  handle("StopSlime", &MixingStop::StopSlime);

  handle("Stopmixing", &MixingStop::Stopmixing);
  handle("ColorMixingStop", &MixingStop::ColorMixingStop);
  handle("Halostop", &MixingStop::Halostop);
  handle("StopBubble", &MixingStop::StopBubble);
  handle("StopSlimeMix", &MixingStop::StopSlimeMix);
  handle("Theeepa1", &MixingStop::Theeepa1);

  handle("GliSpoon", &MixingStop::GliSpoon);
  handle("StopShake1", &MixingStop::StopShake1);
  handle("StopFloral", &MixingStop::StopFloral);
  handle("StopMagnet", &MixingStop::StopMagnet);
  handle("FrozenStop1", &MixingStop::FrozenStop1);
  handle("FrozenStop2", &MixingStop::FrozenStop2);
  handle("FrozenStop3", &MixingStop::FrozenStop3);
  handle("GliVanish", &MixingStop::GliVanish);
  handle("StopGummy", &MixingStop::StopGummy);
  handle("StopMakeUp", &MixingStop::StopMakeUp);
  handle("StopCosmeticHand", &MixingStop::StopCosmeticHand);
  // Four names stand for one action, each passing on its own bowl number, 0 to 3.
  handle("PopColors0", &MixingStop::PopColors0);
  handle("PopColors1", &MixingStop::PopColors1);
  handle("PopColors2", &MixingStop::PopColors2);
  handle("PopColors3", &MixingStop::PopColors3);

  handle("EadibleSlime", &MixingStop::EadibleSlime);
  handle("EadibleSlime1", &MixingStop::EadibleSlime1);
  handle("EadibleSlime2", &MixingStop::EadibleSlime2);
  handle("EadibleSlime3", &MixingStop::EadibleSlime3);
  handle("StopColorOreo", &MixingStop::StopColorOreo);
  handle("StopSugar", &MixingStop::StopSugar);
}

// The first call turns A from 0 to 1 and does nothing; the second turns it back to 0 and acts.
// Theeepa() comes through here too and shares that count.
void MixingStop::StopSign() {
  if (!second_call()) return;
  object().clips().disable();
  object().hide();
}

void MixingStop::StopSlime() {
  // Goes first, so that a running clip cannot write over the scale set next.
  object().clips().disable();
  object().set_scale({1, 1});
}

}  // namespace gloop
