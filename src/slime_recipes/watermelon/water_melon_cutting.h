#pragma once

#include "engine/engine.h"

namespace gloop {

// Where the spoon rests, with its head over the bowl.
inline constexpr Vec2 kMelonSpoonPlace{3.26f, -0.04f};

// The first step of the watermelon slime: a tap on the knife cuts the melon open.
class WaterMelonCutting : public Component {
 public:
  WaterMelonCutting();

  Object Knifee;

  Sequence Cut();
  Sequence Next();

  void on_start() override { run(AllObjs()); }
  void on_frame() override;

 private:
  Sequence AllObjs();

  Object Hand1;   // the hint at the knife
  Object Hand;    // the hint at the spoon
  Object W1, W2;  // what the cut takes away: the melon's top, and the line to cut along
  Object CutSound;
  Object WatermelonBelow;
  Object Bowl;
  Object SpoonWaterMelon;
};

}  // namespace gloop
