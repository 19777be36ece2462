#pragma once

#include "engine/engine.h"

namespace gloop {

// The choice of a jelly's shape.
class SlimeShapes : public Component {
 public:
  SlimeShapes() { handle("Btn", &SlimeShapes::Btn); }

  Sequence Btn(int select);  // from 1
  void on_start() override;
  void on_frame() override;
};

}  // namespace gloop
