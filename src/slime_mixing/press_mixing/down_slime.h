#pragma once

#include "engine/engine.h"

namespace gloop {

// On the slime: kneads it for as long as it is pressed. The end of its clip sends MixingStop's
// "StopSlimeMix".
class DownSlime : public Touchable {
 public:
  explicit DownSlime(Object bar = {}) : Bar(bar) {}

  Object Bar;  // the progress bar, filled by a clip of its own

  void on_pointer_down() override;
  void on_pointer_up() override;
};

}  // namespace gloop
