#pragma once

#include "engine/engine.h"

namespace gloop {

// The football slime. Taps first stamp balls onto it, and later send four slime balls to the pan.
class EatScript3 : public Touchable {
 public:
  static constexpr int kPlacesInPan = 4;

  Object Main;   // its first children are the places in the pan
  Object POKE1;  // the sound of a ball that leaves for the pan
  Object Poke;   // the sound of a stamp
  Object Next1;
  Object Next2;
  Object hand;

  void on_pointer_down() override;

 private:
  void stamp_ball(Vec2 point);
  void send_ball_to_pan(Vec2 point);

  int A = 3;  // counts all taps
  int B = 0;  // balls in the pan
  int C = 4;  // the sorting order of the newest stamp
};

}  // namespace gloop
