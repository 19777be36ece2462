#pragma once

#include "engine/engine.h"

namespace gloop {

// Runs the scene in which iron powder is kneaded into the slime.
class MagneticMixing : public Component {
 public:
  MagneticMixing() { handle("Next", &MagneticMixing::Next); }

  std::vector<Object> Items;  // the two things that jump in at the start
  std::vector<Vec2> PSTS;     // and where they land

  void Next();

  void on_start() override { run(ItemJump()); }
  void on_frame() override;

 private:
  Sequence ItemJump();
};

// The bowl: takes the iron powder once, and calls the hand. Its second child is the layer of iron.
class BowlMagnet : public Component {
 public:
  void on_trigger_enter(Object other) override;

 private:
  Sequence pour(Object bottle);
};

}  // namespace gloop
