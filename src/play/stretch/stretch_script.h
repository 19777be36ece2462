#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

// Dresses the two halves of the slime: as the recipe's slime, or as the chosen hand slime.
class StretchScript : public Component {
 public:
  std::vector<Sprite> Left, Right;                    // by ColorVal, for "MBMix1" and "MBMix3"
  std::vector<Sprite> MoreSlimeRight, MoreSlimeLeft;  // likewise, by HandActivityNumber
  std::array<Object, 2> WatermelonParts;

  void on_start() override;

 private:
  void hold_by_the_rind();
};

// A button that shows and hides the two hands by turns.
class HanddisableScript : public Touchable {
 public:
  std::array<Object, 2> Hands;
  std::array<Sprite, 2> Handicon;  // after a show, and after a hide
  int A = 0;                       // presses since the last hide

  void on_pointer_down() override;
};

}  // namespace gloop
