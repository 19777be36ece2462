#pragma once

#include "engine/engine.h"

namespace gloop {

// The ends of the stirring, kneading and shaking steps. It sits beside a clip player, whose clip
// calls one of these handlers by name. A handler that knows a scene is defined in that scene's
// folder, which the comments name.
class MixingStop : public Component {
 public:
  MixingStop();

  Object HandSlime;  // the frozen slime's first kneading hand

  // Those that act on their own object only.
  void StopSign();
  void Theeepa() { StopSign(); }
  void RedGli() { object().destroy(); }
  void StopSlime();

  // In slime_mixing/.
  void Stopmixing();  // mixing
  void ColorMixingStop();
  void Halostop();      // first_stir
  void StopBubble();    // bubble
  void StopSlimeMix();  // press_mixing
  void Theeepa1();      // super_slime

  // In slime_recipes/.
  void GliSpoon();  // glitter
  void StopShake1();
  void StopFloral();   // floral
  void StopMagnet();   // magnetic
  void FrozenStop1();  // frozen
  void FrozenStop2();
  void FrozenStop3();
  void GliVanish();  // watermelon
  void StopGummy();
  void StopMakeUp();                          // makeup
  void StopCosmeticHand();                    // cosmetic
  void PopColors0() { pop_bowl_kneaded(0); }  // popit
  void PopColors1() { pop_bowl_kneaded(1); }
  void PopColors2() { pop_bowl_kneaded(2); }
  void PopColors3() { pop_bowl_kneaded(3); }

  // In edible/.
  void EadibleSlime();
  void EadibleSlime1();
  void EadibleSlime2();
  void EadibleSlime3();
  void StopColorOreo();
  void StopSugar();

  static void pop_bowl_kneaded(int bowl);

 private:
  Sequence Appreciation();  // follows StopBubble
  Sequence CamPosition();   // follows StopShake1
  // True on every second call.
  bool second_call() { return (A = 1 - A) == 0; }

  int A = 0;  // calls since the every-second-call handlers last acted
};

}  // namespace gloop
