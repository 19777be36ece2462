#pragma once

#include "engine/engine.h"

namespace gloop {

// The frozen slime's bowl. It takes water and glue before the first knead, and glitter and the
// borax solution before the second.
class FrozenBowlCol : public Component {
 public:
  enum Waiting { kGlue, kHand, kGlitter, kBorax };

  Sprite JugSp;                  // the jug while it pours
  std::vector<Object> Initems;   // the layers of water, glue, glitter and borax, and the ice
  std::vector<Object> Outitems;  // by Waiting
  Object Bar;                    // for the hand's second drag

  // Brings the hand of the third knead down, once the snow has fallen.
  void BarAdd() { run(bring_last_hand()); }

  void on_trigger_enter(Object item) override;

 private:
  Sequence pour(Object item, int step);
  void bring_next(int step) const;
  Sequence bring_last_hand();
};

}  // namespace gloop
