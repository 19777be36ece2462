#pragma once

#include "engine/engine.h"
#include "shell/navigation.h"

namespace gloop {

// The hat catch's way back to the activity hub, and the looks of its sweets.
class CandyCatch : public Component {
 public:
  CandyCatch() { handle("Next", &CandyCatch::Next); }

  std::vector<Sprite> Toffies;  // five

  void Next() { load_scene(kActivityHub); }

  void on_start() override { camera().aspect = 1.5f; }
  void on_frame() override { leave_on_back_key(kActivityHub); }
};

}  // namespace gloop
