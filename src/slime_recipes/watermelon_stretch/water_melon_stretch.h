#pragma once

#include "engine/engine.h"

namespace gloop {

// Runs the watermelon slime's own play, which begins by closing in on the melon.
class WaterMelonStretch : public Component {
 public:
  WaterMelonStretch() { handle("Next", &WaterMelonStretch::Next); }

  Object Camera1;

  void Next();

  void on_start() override { run(Camerazoom()); }
  void on_frame() override;

 private:
  Sequence Camerazoom();
};

}  // namespace gloop
