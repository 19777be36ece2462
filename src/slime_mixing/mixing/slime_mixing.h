#pragma once

#include "engine/engine.h"

namespace gloop {

// Sets the base mixing scene's backdrop, and changes over from the pan to the borax cup.
class SlimeMixing : public Component {
 public:
  SlimeMixing() { handle("Next", &SlimeMixing::Next); }

  bool CheckAni = false;            // the glue bowl's stir has hidden the separate layers
  std::vector<Object> BeforeBorax;  // what leaves with the pan
  Object BoraxStage;                // inactive until then, because it has a "next" of its own
  std::vector<Object> Items;        // the cup and the jug,
  std::vector<Vec2> PSTS;           // and where they land
  Sprite BGSS;                      // the pop-it recipe's second backdrop

  void Next();

  void on_start() override;
};

}  // namespace gloop
