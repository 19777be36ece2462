#pragma once

#include "edible/edible_step.h"

namespace gloop {

// Melting marshmallows in the pan.
class PanScript : public MarshmallowStep {
 public:
  bool Ani = false;             // the stir has begun
  std::vector<Object> Allobjs;  // what the mix then replaces

  PanScript() { handle("Kainchi", &PanScript::Kainchi); }

  Sequence Kainchi();
  void on_start() override;
};

// On the pan, whose child 1 is the oil: takes the bag, and then the bottle.
class PanCol : public Component {
 public:
  Object Kainchi;  // the scissors

  void on_trigger_enter(Object item) override;

 private:
  Sequence take_oil(Object bottle);
};

}  // namespace gloop
