#pragma once

#include "engine/engine.h"

namespace gloop {

// The ends of the stirring, kneading and shaking steps. It sits beside a clip player, whose clip
// calls one of these handlers by name. A handler that reaches into one scene's components is
// defined in that scene's folder.
class MixingStop : public Component {
 public:
  MixingStop();

  Object HandSlime;  // the frozen slime's first kneading hand

  // The base slime and its flavours.
  void Stopmixing();
  void ColorMixingStop();
  void Halostop();

  // Those that act on their own object only.
  void StopSign();
  void Theeepa() { StopSign(); }
  void RedGli() { object().destroy(); }
  void StopSlime();

  // The slime activities.
  void StopBubble();
  void StopSlimeMix();
  void Theeepa1();
  Sequence Appreciation();

  // Glitter.
  void GliSpoon();
  void StopShake1();
  Sequence CamPosition();

  // Floral and magnetic.
  void StopFloral();
  void StopMagnet();

  // Frozen.
  void FrozenStop1();
  void FrozenStop2();
  void FrozenStop3();

  // Watermelon.
  void GliVanish();
  void StopGummy();

  // Make-up and cosmetics.
  void StopMakeUp();
  void StopCosmeticHand();

  // Pop-it.
  void PopColors0() { pop_bowl_kneaded(0); }
  void PopColors1() { pop_bowl_kneaded(1); }
  void PopColors2() { pop_bowl_kneaded(2); }
  void PopColors3() { pop_bowl_kneaded(3); }
  static void pop_bowl_kneaded(int bowl);

  // The edible slimes.
  void EadibleSlime();
  void EadibleSlime1();
  void EadibleSlime2();
  void EadibleSlime3();
  void StopColorOreo();
  void StopSugar();

 private:
  // True on every second call.
  bool second_call() { return (A = 1 - A) == 0; }

  int A = 0;  // calls since the every-second-call handlers last acted
};

// Holds a stirred mix, and lets it drift back upright.
void settle_mix(const Object& mix);

}  // namespace gloop
