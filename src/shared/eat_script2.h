#pragma once

#include "engine/engine.h"
#include "shared/drag_events.h"

namespace gloop {

// On a slime's collider: a tap sends a hand there, which presses in a print that fades away.
class EatScript2 : public Touchable, public DragEvents {
 public:
  Object hand;
  Object Flav;             // the slime
  Object squeez;           // the sound of the press
  Object next, home;       // called up by the seventh print; "4.Playing" needs neither
  Object Container;        // the parent of the prints
  Object HandsPrefab;      // the one print template of "4.Playing"
  float xay = 0, yay = 0;  // the last tap, in the world
  int B = 0;               // taps so far

  void AddMask(float x, float y);
  void Donehand();
  void ColEnab() { object().collider().enable(); }

  void on_pointer_down() override;

 private:
  // The print of the recipe's slime. Defined with the hand-print scene.
  static Object recipe_print();
};

}  // namespace gloop
