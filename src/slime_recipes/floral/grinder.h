#pragma once

#include "engine/engine.h"

namespace gloop {

// The grinder: takes the bowl of petals, and then frees its crank. Its first child is the heap that
// rises in the hopper.
class MachineCol : public Component {
 public:
  void on_trigger_enter(Object other) override;

 private:
  Sequence fill(Object bowl);
};

// The crank: points at the finger, and grinds a little in every frame in which it is held. The
// Drag of the unseen grip "Hathi" passes its drag frames on to it.
class DragRotation : public Touchable {
 public:
  float baseAngle = 0;  // degrees from the crank to the finger, if the crank itself was pressed
  float A = 0;          // how far the powder has risen

  void on_pointer_down() override { baseAngle = angle_to_pointer() - object().angle(); }
  void on_pointer_drag() override;

 private:
  float angle_to_pointer() const;
};

}  // namespace gloop
