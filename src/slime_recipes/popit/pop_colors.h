#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

// The colour step: the slime is shared among four bowls, and each is coloured and kneaded. The
// things on the table raise these flags, and this brings on what follows.
class PopColors : public Component {
 public:
  PopColors() { handle("Next", &PopColors::Next); }

  int A = 0;                                         // the bowl that the pot fills next
  bool AA = false, B = false, C = false, D = false;  // blue, green, red, yellow has been poured
  bool NewA = false, NewB = false, NewC = false, NewD = false;  // bowl 0, 1, 2, 3 has been kneaded
  std::array<Object, 4> PopJump;  // what jumps out of each bowl when it is done

  // The same flags, by the number of the bowl.
  bool& coloured(int bowl) { return *std::array{&D, &C, &B, &AA}.at(bowl); }
  bool& kneaded(int bowl) { return *std::array{&NewA, &NewB, &NewC, &NewD}.at(bowl); }

  void Next() { load_next_scene(); }
  void on_frame() override;

 private:
  void begin_kneading();
  Sequence zoom_in();
  void finish();
};

// Switches on the triggers of "bowl0" to "bowl3".
void open_pop_bowls();

}  // namespace gloop
