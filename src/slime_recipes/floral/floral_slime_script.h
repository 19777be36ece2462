#pragma once

#include "engine/engine.h"

namespace gloop {

// Runs the floral slime: a flower is cut, plucked, ground, and stirred into the slime.
class FloralSlimeScript : public Component {
 public:
  FloralSlimeScript();

  int C = 0;                  // the piece of the flower that is being plucked
  std::vector<Object> Parts;  // the templates of the three petal bits that a piece gives
  Sprite Bgss;                // the backdrop behind the pan

  // From the grinder to the pan.
  Sequence next();
  void Next1();

  void on_start() override { run(find_objects()); }
  void on_frame() override;

 private:
  Sequence find_objects();

  Object Bowl1, Bg, Slimepan, Next111, Machine, Mask2, FoloralPowder;
};

// The pan: takes the bowl of flower powder, and calls the spoon.
class SlimeCollide : public Component {
 public:
  void on_trigger_enter(Object other) override;

 private:
  Sequence pour(Object bowl);
};

}  // namespace gloop
