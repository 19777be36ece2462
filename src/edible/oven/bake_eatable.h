#pragma once

#include "edible/edible_step.h"

namespace gloop {

// Melting marshmallows in the oven. MainBowl's children 1 to 3 are the marshmallows, the oil and
// what they melt into.
class BakeEatable : public MarshmallowStep {
 public:
  Object Oven;     // its child 0 is the door, and child 2 the glow inside
  Object OvenBtn;  // the timer dial
  Object Bar;      // the timer bar; its first grandchild is the marker that runs along it
  Object Smoke;

  BakeEatable();

  Sequence Kainchi();
  Sequence BowlClick();
  Sequence clickbtn();

 private:
  Sequence bake();
  Sequence serve();
};

// On the bowl: takes the bag, and then the oil.
class MarshmellowCol : public Component {
 public:
  Object Kainchi;  // the scissors
  Object Oven;

  void on_trigger_enter(Object item) override;

 private:
  Sequence take_oil(Object bottle);
};

inline constexpr float kDoorShut = -0.47f;  // the door's x on the oven
inline constexpr float kTimerEnd = 3.2f;    // the marker runs from minus this to this

}  // namespace gloop
