#pragma once

#include "engine/engine.h"

namespace gloop {

// The second step of the watermelon slime: gummies and melon melt together in the oven.
class GummyThick : public Component {
 public:
  GummyThick();

  Sequence PinRotate();
  void Next() { load_next_scene(); }

  void on_start() override { run(AllObjs()); }
  void on_frame() override;

 private:
  Sequence AllObjs();

  Object candypack;
  Object hand;    // the hint at the pin
  Object Pin;     // the oven's timer knob
  Object Liquid;  // what the gummies melt into
  Object Ovengate;
  Object BowlWatermelon;
  Object Smoke;
  Object Next111;  // the next button
};

// The oven: takes the bowl, closes its door and then offers its timer knob.
class Ovencol : public Component {
 public:
  void on_start() override { run(find_objects()); }
  void on_trigger_enter(Object item) override;

 private:
  Sequence find_objects();
  Sequence take_in(Object bowl);

  Object OvenGate;
  Object Hand1;  // the hint that leads the bowl here
  Object Hand;   // the hint at the pin
  Object Pin;
};

}  // namespace gloop
