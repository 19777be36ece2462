#pragma once

#include "engine/engine.h"

namespace gloop {

// The frozen slime: a borax step, and then a bowl step with three kneads.
class FrozenMixingScript : public Component {
 public:
  FrozenMixingScript();

  static constexpr char kEntrance[] = "1";  // the id of the tweens that bring the bowl step in

  std::vector<Object> CloseBorax;  // the borax step; [1] is its button
  std::vector<Object> StartNext;   // each has a paused kEntrance tween
  bool CheckAni = false;           // this knead has already hidden the bowl's layers

  Sequence Next();
  void Next1();

  void on_frame() override;
};

}  // namespace gloop
